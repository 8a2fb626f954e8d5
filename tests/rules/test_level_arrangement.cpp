// The level screen's arrangement: the portrait layout for tall and nearly square windows; in a landscape window
// the board and the tray side by side, each inside the window and clear of the other and of the top bar.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/board/LevelArrangement.h"

namespace {

using boardrules::ArrangeLevel;
using boardrules::LevelArrangement;
using glm::vec2;

struct Rect {
    vec2 min, max;
    bool Inside(const Rect& outer) const {
        return min.x >= outer.min.x && min.y >= outer.min.y && max.x <= outer.max.x && max.y <= outer.max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};
Rect Around(vec2 centre, vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

TEST(LevelArrangement, TallAndSquareWindowsKeepThePortraitLayout) {
    const LevelArrangement portrait;
    for (vec2 shown : {vec2{720, 1280}, vec2{720, 1600}, vec2{1280, 1280}, vec2{1600, 1280}}) {
        const LevelArrangement a = ArrangeLevel(shown, {588, 618});
        EXPECT_FALSE(a.Landscape) << shown.x << "x" << shown.y;
        EXPECT_EQ(a.BoardCentre, portrait.BoardCentre);
        EXPECT_EQ(a.BoardZoom, 1.0f);
        EXPECT_EQ(a.TrayCentre, portrait.TrayCentre);
        EXPECT_EQ(a.TrayPanel, portrait.TrayPanel);
        EXPECT_EQ(a.Hint, portrait.Hint);
    }
}

TEST(LevelArrangement, LandscapePutsBoardAndTraySideBySideInsideTheWindow) {
    // 4:3, 16:9 and 21:9 windows; the largest board of the game, a middling one and the smallest.
    for (vec2 shown : {vec2{1707, 1280}, vec2{2276, 1280}, vec2{2987, 1280}})
        for (vec2 cells : {vec2{588, 618}, vec2{336, 364}, vec2{210, 218}}) {
            SCOPED_TRACE(testing::Message() << shown.x << "x" << shown.y << ", board " << cells.x);
            const LevelArrangement a = ArrangeLevel(shown, cells);
            ASSERT_TRUE(a.Landscape);
            const Rect window = Around({0, 0}, shown);
            const Rect underTopBar{window.min, {window.max.x, a.TopBarY - 60}};
            const Rect board = Around(a.BoardCentre, cells * a.BoardZoom);
            const Rect tray = Around(a.TrayCentre, a.TrayPanel);
            EXPECT_TRUE(board.Inside(underTopBar));
            EXPECT_TRUE(tray.Inside(underTopBar));
            EXPECT_FALSE(board.Overlaps(tray));
            EXPECT_LT(a.BoardCentre.x, 0.0f);
            EXPECT_GT(a.TrayCentre.x, 0.0f);
            // The board grows into its half, up to the limit.
            EXPECT_GE(a.BoardZoom, 1.0f);
            EXPECT_LE(a.BoardZoom, boardrules::MAX_BOARD_ZOOM);
            // The hint button stands clear of the tray and the board, inside the window.
            const Rect hint = Around(a.Hint, {100, 100});
            EXPECT_TRUE(hint.Inside(window));
            EXPECT_FALSE(hint.Overlaps(tray));
            EXPECT_FALSE(hint.Overlaps(board));
            EXPECT_TRUE(Around(a.Pause, {100, 100}).Inside(window));
        }
}

}  // namespace
