// The first window fits the free part of the screen at the game's shape, centred in it.
#include <gtest/gtest.h>

#include "engine/WindowPlacement.h"

namespace {

using engine::FitWindow;
using engine::ScreenArea;

TEST(WindowPlacement, TheFirstWindowFitsTheUsableScreenAtThePortraitShape) {
    struct Case {
        const char* name;
        ScreenArea usable;
        ScreenArea window;
    };
    const Case cases[] = {
        // 768 high with a 27 px panel on top: 540x960 would leave the screen.
        {"laptop 1366x768", {0, 27, 1366, 741}, {495, 64, 375, 666}},
        {"full HD", {0, 0, 1920, 1080}, {687, 54, 546, 972}},
        // Width is the limit on a portrait screen.
        {"portrait 600x1600", {0, 0, 600, 1600}, {30, 320, 540, 960}},
        {"second screen to the right", {1920, 0, 1280, 1024}, {2301, 51, 518, 921}},
        {"a tiny area keeps a quarter of the shape", {0, 0, 100, 100}, {-17, -70, 135, 240}},
        {"no area known", {0, 0, 0, 0}, {0, 0, 540, 960}},
    };
    for (const Case& c : cases) {
        const ScreenArea window = FitWindow(c.usable, 540, 960);
        EXPECT_EQ(window, c.window) << c.name << ": " << window.x << "," << window.y << " " << window.w << "x"
                                    << window.h;
    }
}

}  // namespace
