// The menu background reaches every edge of any window: the gradient and its hexagon pattern cover a landscape
// window's sides and a long phone's top and bottom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "screens/scenes/MenuLook.h"

namespace {

struct WindowCase {
    const char* name;
    int width, height;
};

class MenuBackground : public testing::TestWithParam<WindowCase> {};

// The box starts inside out, minimum at 1e9 and maximum at -1e9, so the first corner added sets
// all four sides. With nothing added, Covers is false, so an empty pattern fails the test instead
// of passing it.
struct Extent {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    void Add(const engine::GameObject& object) {
        engine::Vec2 corners[4];
        object.GetComponent<engine::Image>()->WorldCorners(corners);
        for (const engine::Vec2& c : corners) {
            minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
        }
    }
    // Compares against plus and minus half the window, so it holds only for a view centred on the
    // world's origin.
    bool Covers(float halfWidth, float halfHeight) const {
        constexpr float EPS = 1e-4f;  // world units: far below a pixel
        return minX <= -halfWidth + EPS && maxX >= halfWidth - EPS && minY <= -halfHeight + EPS &&
               maxY >= halfHeight - EPS;
    }
};

TEST_P(MenuBackground, CoversTheWholeWindow) {
    const WindowCase& window = GetParam();
    engine::HeadlessHost host("", window.width, window.height);
    ASSERT_TRUE(host.Ok());
    engine::GameObject& canvas = menulook::Canvas("Canvas");
    engine::GameObject& background = menulook::Background(canvas);
    host.Step(2);

    const engine::RenderDevice& device = host.Rt().Device();
    // Output pixels become world units, then are halved. At 100 pixels per unit, a 1280 pixel wide
    // window is 12.8 units wide and gives 6.4.
    const float halfWidth = static_cast<float>(device.OutputWidth()) / device.PixelsPerWorldUnit() / 2;
    const float halfHeight = static_cast<float>(device.OutputHeight()) / device.PixelsPerWorldUnit() / 2;
    Extent gradient;
    gradient.Add(background);
    EXPECT_TRUE(gradient.Covers(halfWidth, halfHeight));
    Extent pattern;
    // The copies are joined into one box: together they have to reach the edges, no single copy
    // needs to.
    for (const auto& copy : background.FindChild("HexPattern")->Children()) pattern.Add(*copy);
    EXPECT_TRUE(pattern.Covers(halfWidth, halfHeight));

    // Not one pixel of the window's edge shows the bare clear colour.
    host.Rt().Render();
    const auto pixels = host.Rt().Device().ReadPixels();
    ASSERT_TRUE(pixels);
    const SDL_Color clear = host.Rt().Device().ClearColor();
    auto bare = [&](int x, int y) {
        // Rows are stepped by the pitch, which may be longer than the width times 4 bytes. Only
        // the three colour bytes are compared; the fourth is ignored.
        const auto* p = static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch + x * 4;
        return p[0] == clear.r && p[1] == clear.g && p[2] == clear.b;
    };
    int bareEdgePixels = 0;
    // Each bare pixel adds 1. The two loops share the corners, so a bare corner counts twice,
    // which does not matter where the expected total is 0.
    for (int x = 0; x < pixels->w; ++x) bareEdgePixels += bare(x, 0) + bare(x, pixels->h - 1);
    for (int y = 0; y < pixels->h; ++y) bareEdgePixels += bare(0, y) + bare(pixels->w - 1, y);
    EXPECT_EQ(bareEdgePixels, 0);
}

// The case name becomes the end of the test's name, as in CoversTheWholeWindow/portrait, so names
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, MenuBackground,
                         testing::Values(WindowCase{"portrait", 540, 960}, WindowCase{"landscape", 1280, 720},
                                         WindowCase{"long_phone", 360, 800}, WindowCase{"ultra_wide", 2560, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
