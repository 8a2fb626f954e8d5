// The menus in a landscape window: the corner buttons stand out at the window's edges, the world cards in one row,
// everything inside the window and clear of each other, and the screens play as in portrait.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameSceneFixture.h"
#include "engine/Image.h"
#include <glm/common.hpp>

namespace {

using scenetest::GameScenes;

struct Box {
    glm::vec2 min, max;
    bool Inside(const Box& outer) const {
        return min.x >= outer.min.x && min.y >= outer.min.y && max.x <= outer.max.x && max.y <= outer.max.y;
    }
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

class WideMenus : public GameScenes {
protected:
    WideMenus() : GameScenes(320, 180) {}  // 16:9

    Box BoxOf(const std::string& name) {
        const engine::GameObject* object = host.Find(name);
        EXPECT_NE(object, nullptr) << name;
        if (!object) return {};
        engine::Vec2 c[4];
        object->GetComponent<engine::Image>()->WorldCorners(c);
        return {glm::min(c[0], c[2]), glm::max(c[0], c[2])};
    }
    Box Window() {
        const engine::RenderDevice& device = host.Rt().Device();
        const glm::vec2 half{static_cast<float>(device.OutputWidth()) / device.PixelsPerWorldUnit() / 2,
                             static_cast<float>(device.OutputHeight()) / device.PixelsPerWorldUnit() / 2};
        return {-half, half};
    }
};

// The layout area is 7.2 world units wide: a part beyond 3.6 stands where a portrait screen has none.
constexpr float LAYOUT_HALF_WIDTH = 3.6f;

TEST_F(WideMenus, CornerButtonsAtTheEdgesAndTheWorldCardsInOneRow) {
    const Box window = Window();
    const Box settings = BoxOf("SettingsButton");
    EXPECT_TRUE(settings.Inside(window));
    EXPECT_GT(settings.min.x, LAYOUT_HALF_WIDTH);
    EXPECT_LT(std::abs((BoxOf("PlayButton").min.x + BoxOf("PlayButton").max.x) / 2), 1e-3f) << "Play stays central";

    TapNamed("PlayButton");
    ASSERT_TRUE(Settled(Scene::WorldSelection));
    if (Showing(DialogType::DailyGift)) {
        Back();
        host.StepSeconds(0.5);
    }
    const Box back = BoxOf("BackButton");
    EXPECT_TRUE(back.Inside(window));
    EXPECT_LT(back.max.x, -LAYOUT_HALF_WIDTH);
    const Box daily = BoxOf("DailyCard");
    Box previous{};
    for (int world = 1; world <= 4; ++world) {
        SCOPED_TRACE(world);
        const Box card = BoxOf("World" + std::to_string(world));
        EXPECT_TRUE(card.Inside(window));
        EXPECT_FALSE(card.Overlaps(daily));
        EXPECT_FALSE(card.Overlaps(back));
        if (world > 1) {
            EXPECT_NEAR(card.min.y, previous.min.y, 1e-3f) << "one row";
            EXPECT_GT(card.min.x, previous.max.x) << "left to right, apart";
        }
        previous = card;
    }
    // The first world's card takes a tap where it is drawn.
    TapNamed("World1");
    EXPECT_TRUE(Settled(Scene::LevelSelection));
}

}  // namespace
