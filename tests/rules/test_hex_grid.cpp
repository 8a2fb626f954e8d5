#include "rules/level/HexGrid.h"

#include <gtest/gtest.h>

#include <vector>
#include <glm/geometric.hpp>

namespace {

using glm::vec2;

TEST(HexGridTest, CellCentresFollowColumnParity) {
    struct Case {
        int col, row;
        float x, y;
    };
    const Case cases[] = {
        {0, 0, 42.0f, 36.372f},   // touches the origin with its left corner and bottom side
        {1, 0, 105.0f, 72.744f},  // odd columns sit half a cell higher
        {2, 3, 168.0f, 3.5f * 72.744f},
        {3, 2, 231.0f, 3.0f * 72.744f},
    };
    for (const Case& c : cases) {
        const glm::vec3 centre = hexgrid::CellCenter(c.col, c.row);
        EXPECT_FLOAT_EQ(centre.x, c.x) << c.col << "," << c.row;
        EXPECT_FLOAT_EQ(centre.y, c.y) << c.col << "," << c.row;
        EXPECT_EQ(centre.z, 0.0f);
    }
}

TEST(HexGridTest, AddressOverloadTruncatesTowardsZero) {
    EXPECT_EQ(hexgrid::CellCenter(vec2{3.9f, 2.7f}), hexgrid::CellCenter(3, 2));
    EXPECT_EQ(hexgrid::CellCenter(vec2{-0.5f, 0.5f}), hexgrid::CellCenter(0, 0));
}

TEST(HexGridTest, MatchPositionsTranslateTheShape) {
    // Piece of cells (2,3), (3,3), (3,2): anchor (2,3), offsets (0,0), (1,0), (1,-1).
    const std::vector<vec2> offsets{{0, 0}, {1, 0}, {1, -1}};
    struct Case {
        vec2 target;
        std::vector<vec2> expected;
    };
    const Case cases[] = {
        {{2, 3}, {{2, 3}, {3, 3}, {3, 2}}},  // no move
        {{5, 1}, {{5, 1}, {6, 2}, {6, 1}}},  // odd move onto an odd column: odd offsets go up
        {{4, 1}, {{4, 1}, {5, 1}, {5, 0}}},  // even move keeps every offset
        {{0, 0}, {{0, 0}, {1, 0}, {1, -1}}}, {{1, 0}, {{1, 0}, {2, 1}, {2, 0}}},  // negative odd move
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hexgrid::GetMatchPositions({2, 3}, offsets, c.target), c.expected)
            << "target " << c.target.x << "," << c.target.y;
    }
}

TEST(HexGridTest, OddMoveShiftsOnlyOddOffsetColumns) {
    // Offsets in columns 0..3 from an even anchor: an odd move to an odd column lifts columns 1 and 3.
    const std::vector<vec2> offsets{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    EXPECT_EQ(hexgrid::GetMatchPositions({0, 0}, offsets, {1, 5}), (std::vector<vec2>{{1, 5}, {2, 6}, {3, 5}, {4, 6}}));
    EXPECT_EQ(hexgrid::GetMatchPositions({1, 0}, offsets, {2, 5}), (std::vector<vec2>{{2, 5}, {3, 4}, {4, 5}, {5, 4}}));
    EXPECT_EQ(hexgrid::GetMatchPositions({0, 0}, offsets, {3, 5}), (std::vector<vec2>{{3, 5}, {4, 6}, {5, 5}, {6, 6}}));
}

TEST(HexGridTest, TranslationKeepsTheShapeOnScreen) {
    // A true translation keeps every cell at the same distance from the anchor's centre.
    const std::vector<vec2> cells{{1, 2}, {1, 3}, {2, 2}, {2, 1}, {3, 2}, {4, 0}};
    for (vec2 target : {vec2{0, 4}, vec2{3, 1}, vec2{6, 6}, vec2{7, 0}}) {
        const auto moved = hexgrid::TranslateCells(cells, target);
        ASSERT_EQ(moved.size(), cells.size());
        const glm::vec3 shift = hexgrid::CellCenter(moved[0]) - hexgrid::CellCenter(cells[0]);
        for (size_t i = 0; i < cells.size(); ++i) {
            const glm::vec3 delta = hexgrid::CellCenter(moved[i]) - hexgrid::CellCenter(cells[i]) - shift;
            EXPECT_NEAR(delta.x, 0.0f, 1e-3f);
            EXPECT_NEAR(delta.y, 0.0f, 1e-3f) << "cell " << i << " to " << target.x << "," << target.y;
        }
    }
}

TEST(HexGridTest, NeighboursTouchAtOneCellDistance) {
    for (vec2 cell : {vec2{2, 3}, vec2{3, 3}, vec2{0, 0}}) {
        const auto around = hexgrid::Neighbours(cell);
        const glm::vec3 centre = hexgrid::CellCenter(cell);
        for (vec2 n : around) {
            const float distance = glm::length(hexgrid::CellCenter(n) - centre);
            EXPECT_NEAR(distance, hexgrid::HEIGHT, 1e-2f) << n.x << "," << n.y;
            EXPECT_TRUE(hexgrid::AreNeighbours(cell, n));
        }
    }
    EXPECT_FALSE(hexgrid::AreNeighbours({2, 3}, {2, 3}));
    EXPECT_FALSE(hexgrid::AreNeighbours({2, 3}, {2, 5}));
    EXPECT_FALSE(hexgrid::AreNeighbours({2, 3}, {3, 4}));  // even column reaches down, not up
    EXPECT_TRUE(hexgrid::AreNeighbours({2, 3}, {3, 2}));
}

TEST(HexGridTest, RegionSizeOfOneSlotAndTheBoardShift) {
    const std::vector<vec2> one{{0, 0}};
    const glm::vec2 size = hexgrid::BoardSize(one);
    EXPECT_FLOAT_EQ(size.x, 84.0f);
    EXPECT_FLOAT_EQ(size.y, 72.744f);
    const glm::vec2 shift = hexgrid::BoardShift(size);
    EXPECT_FLOAT_EQ(shift.x, -12.0f);
    EXPECT_FLOAT_EQ(shift.y, -88.372f);
}

TEST(HexGridTest, TrayUsesFullSizeConstantsOnHalfSizeCentres) {
    // One tray cell at (0, 0): centre (21, 18.186) at half scale, as the tray tracks it.
    hexgrid::CellExtent extent;
    extent.Add(hexgrid::CellCenter(0, 0) * hexgrid::SCALED_TILE);
    const glm::vec2 size = hexgrid::RegionSize(extent);
    EXPECT_FLOAT_EQ(size.x, 42.0f);
    EXPECT_FLOAT_EQ(size.y, 36.372f);
    const glm::vec2 position = hexgrid::TrayPosition(size);
    EXPECT_FLOAT_EQ(position.x, -21.0f);
    EXPECT_FLOAT_EQ(position.y, 13.7f - 18.186f);
}

TEST(HexGridTest, RegionSizeIsFarEdgePlusNearMargin) {
    // The rectangle starts at the grid origin: W = maxX + minX, H = maxY + minY.
    const std::vector<vec2> cells{{1, 1}, {4, 3}, {2, 0}};
    const glm::vec2 size = hexgrid::BoardSize(cells);
    EXPECT_FLOAT_EQ(size.x, hexgrid::CellCenter(4, 3).x + hexgrid::CellCenter(1, 1).x);
    EXPECT_FLOAT_EQ(size.y, hexgrid::CellCenter(4, 3).y + hexgrid::CellCenter(2, 0).y);
    EXPECT_EQ(hexgrid::BoardSize(std::vector<vec2>{}), glm::vec2(0.0f, 0.0f));
}

}  // namespace
