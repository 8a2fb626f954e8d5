#pragma once
// The hex grid every board, piece and tray shares.
//
// Hexagons are flat-topped and stand in vertical columns; odd columns sit half a cell higher than
// even ones. A cell address is a glm::vec2 (x = column, y = row) whose components are always
// integral; wherever an address turns back into integers it is truncated towards zero.
//
// Pure geometry: no engine header, so rules, tools and components can all use it.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <span>
#include <vector>

namespace hexgrid {

inline constexpr float EDGE_SIZE = 42.0f;               // edge length of a hexagon, layout units
inline constexpr float WIDTH = 84.0f;                   // corner to corner (2 x EDGE_SIZE)
inline constexpr float HEIGHT = 72.744f;                // flat side to flat side
inline constexpr float COLUMN_STEP = 1.5f * EDGE_SIZE;  // 63: distance between column centres
inline constexpr float SCALED_TILE = 0.5f;              // scale of pieces and cells in the tray

// Column and row of an address, truncated towards zero.
inline int Column(glm::vec2 address) { return static_cast<int>(address.x); }
inline int Row(glm::vec2 address) { return static_cast<int>(address.y); }

// Centre of cell (col, row) in its container's local units, x right, y up, z = 0.
// Cell (0, 0) touches the origin with its left corner and its bottom side.
glm::vec3 CellCenter(int col, int row);
// Same, for an address (truncated first).
glm::vec3 CellCenter(glm::vec2 address);

// The cells a shape covers when its anchor cell is put on centerPosition, in cell order.
// anchorPosition is the anchor cell's own address (its column parity decides how the shape
// shifts), tilePositions are the cells' offsets from the anchor (first is (0, 0)).
// Moving by an odd number of columns flips every column's parity, so cells in odd offset columns
// move one row: up when the target column is odd, down when it is even.
std::vector<glm::vec2> GetMatchPositions(glm::vec2 anchorPosition, std::span<const glm::vec2> tilePositions,
                                         glm::vec2 centerPosition);

// Offsets of cells from the first one (the anchor): what a piece keeps as its tilePositions.
std::vector<glm::vec2> OffsetsFromAnchor(std::span<const glm::vec2> cells);

// Convenience: moves a whole list of cells (first = anchor) so the anchor lands on centerPosition.
std::vector<glm::vec2> TranslateCells(std::span<const glm::vec2> cells, glm::vec2 centerPosition);

// The six cells around an address (they may have negative components near the grid's edge).
std::array<glm::vec2, 6> Neighbours(glm::vec2 address);
// True when two addresses are distinct cells sharing an edge.
bool AreNeighbours(glm::vec2 a, glm::vec2 b);

// Extent of a set of cell centres, as the board and the tray track it while they build.
struct CellExtent {
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    bool Empty = true;
    void Add(glm::vec3 centre);
};

// Rectangle size for cells of this extent: W = (maxX - minX + WIDTH) + 2 (minX - EDGE_SIZE),
// H = (maxY - minY + HEIGHT) + 2 (minY - HEIGHT / 2). The board and the tray both use these
// full-size constants (the tray on its half-size centres). An empty extent gives (0, 0).
glm::vec2 RegionSize(const CellExtent& extent);
// Region size of a list of cells at full scale.
glm::vec2 BoardSize(std::span<const glm::vec2> cells);

// How far the board moves its own rectangle once it knows its size: (-(W/2 - 30), -(H/2 + 52)).
glm::vec2 BoardShift(glm::vec2 size);
// How far above its containers' origin the tray centres its cells.
inline constexpr float TRAY_CELLS_LIFT = 13.7f;
// Local position of the tray rectangles for a tray of this size: (-W/2, 13.7 - H/2).
glm::vec2 TrayPosition(glm::vec2 size);

}  // namespace hexgrid
