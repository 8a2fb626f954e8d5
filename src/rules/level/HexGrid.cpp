/*
 * Computes cell centres, shape moves, neighbours and region sizes for the hex grid. Column parity
 * ties it together: CellCenter raises odd columns by half a cell, and GetMatchPositions and
 * Neighbours correct rows to match, so these three must change together. To measure a region,
 * centres go through CellExtent::Add, then RegionSize turns the extent into a size.
 */
#include "rules/level/HexGrid.h"

#include <algorithm>

namespace hexgrid {

glm::vec3 CellCenter(int col, int row) {
    const float x = (static_cast<float>(col) * 1.5f + 1.0f) * EDGE_SIZE;
    // Testing against 0 keeps negative odd columns raised too, as -1 % 2 is -1. Cell (0,0) has its
    // centre at (42, 36.372) and cell (1,0) at (105, 72.744).
    const float rowOffset = (col % 2 == 0) ? 0.5f : 1.0f;
    const float y = (static_cast<float>(row) + rowOffset) * HEIGHT;
    return {x, y, 0.0f};
}

glm::vec3 CellCenter(glm::vec2 address) { return CellCenter(Column(address), Row(address)); }

std::vector<glm::vec2> GetMatchPositions(glm::vec2 anchorPosition, std::span<const glm::vec2> tilePositions,
                                         glm::vec2 centerPosition) {
    const int d = static_cast<int>(centerPosition.x - anchorPosition.x);
    const bool parityFlips = d % 2 != 0;
    // Example: cells (0,0) and (1,0) moved to anchor (1,0) flip parity with an odd target, so
    // offset (1,0) becomes (1,1) and the second cell lands on (2,1), still the upper right
    // neighbour.
    const float delta = (static_cast<int>(centerPosition.x) % 2 == 0) ? -1.0f : 1.0f;

    std::vector<glm::vec2> result;
    result.reserve(tilePositions.size());
    for (glm::vec2 offset : tilePositions) {
        // Only offsets in odd columns change row; x % 2 == 1 deliberately leaves negative
        // columns alone, which well-formed pieces never have.
        if (parityFlips && static_cast<int>(offset.x) % 2 == 1) offset.y += delta;
        result.push_back(centerPosition + offset);
    }
    return result;
}

std::vector<glm::vec2> OffsetsFromAnchor(std::span<const glm::vec2> cells) {
    std::vector<glm::vec2> offsets;
    offsets.reserve(cells.size());
    for (glm::vec2 cell : cells) offsets.push_back(cell - cells.front());
    return offsets;
}

std::vector<glm::vec2> TranslateCells(std::span<const glm::vec2> cells, glm::vec2 centerPosition) {
    // The front() below needs at least one cell.
    if (cells.empty()) return {};
    const std::vector<glm::vec2> offsets = OffsetsFromAnchor(cells);
    return GetMatchPositions(cells.front(), offsets, centerPosition);
}

std::array<glm::vec2, 6> Neighbours(glm::vec2 address) {
    const float c = static_cast<float>(Column(address));
    const float r = static_cast<float>(Row(address));
    // Odd columns are raised, so their side neighbours are at rows r and r + 1;
    // even columns reach down to r - 1 instead.
    const float side = (Column(address) % 2 == 0) ? -1.0f : 1.0f;
    return {glm::vec2{c, r + 1}, glm::vec2{c, r - 1},         //
            glm::vec2{c - 1, r}, glm::vec2{c - 1, r + side},  //
            glm::vec2{c + 1, r}, glm::vec2{c + 1, r + side}};
}

bool AreNeighbours(glm::vec2 a, glm::vec2 b) {
    const auto around = Neighbours(a);
    return std::find(around.begin(), around.end(), b) != around.end();
}

void CellExtent::Add(glm::vec3 centre) {
    // The first centre must replace the initial zeros, or the minimum would stay at 0 for cells
    // that start further out.
    if (Empty) {
        MinX = MaxX = centre.x;
        MinY = MaxY = centre.y;
        Empty = false;
        return;
    }
    MinX = std::min(MinX, centre.x);
    MaxX = std::max(MaxX, centre.x);
    MinY = std::min(MinY, centre.y);
    MaxY = std::max(MaxY, centre.y);
}

glm::vec2 RegionSize(const CellExtent& extent) {
    if (extent.Empty) return {0.0f, 0.0f};
    // The gap before the first cell is counted twice, which leaves an equal gap on the far side. A
    // lone cell in column 0 gives a width of 84; in column 1 its centre is at 105, so the width is
    // 84 + 2 * 63 = 210.
    const float w = (extent.MaxX - extent.MinX + WIDTH) + 2.0f * (extent.MinX - EDGE_SIZE);
    const float h = (extent.MaxY - extent.MinY + HEIGHT) + 2.0f * (extent.MinY - HEIGHT / 2.0f);
    return {w, h};
}

glm::vec2 BoardSize(std::span<const glm::vec2> cells) {
    CellExtent extent;
    for (glm::vec2 cell : cells) extent.Add(CellCenter(cell));
    return RegionSize(extent);
}

glm::vec2 BoardShift(glm::vec2 size) { return {-(size.x / 2.0f - 30.0f), -(size.y / 2.0f + 52.0f)}; }

glm::vec2 TrayPosition(glm::vec2 size) { return {-size.x / 2.0f, TRAY_CELLS_LIFT - size.y / 2.0f}; }

}  // namespace hexgrid
