// The tray's zoom: its cells fill the room the panel gives them, up to the limit.
#include <gtest/gtest.h>

#include <vector>

#include "rules/board/TrayFit.h"

namespace {

TEST(TrayZoomRule, FillsTheRoomUpToTheLimit) {
    struct Case {
        glm::vec2 extent, room;
        float zoom;
    };
    const Case cases[] = {
        {{100, 50}, {300, 300}, boardrules::MAX_TRAY_ZOOM},  // small: capped
        {{300, 100}, {450, 600}, 1.5f},                      // width decides
        {{100, 300}, {600, 360}, 1.2f},                      // height decides
        {{600, 100}, {300, 300}, 0.5f},                      // too large: shrinks to fit
        {{0, 0}, {300, 300}, 1.0f},                          // no cells
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(boardrules::TrayZoom(c.extent, c.room), c.zoom);
    // Edge to edge: a single cell at the tray scale is half a board cell.
    const std::vector<glm::vec2> one{{21, 18}};
    EXPECT_EQ(boardrules::TrayCellsExtent(one), glm::vec2(42.0f, 36.372f));
}

}  // namespace
