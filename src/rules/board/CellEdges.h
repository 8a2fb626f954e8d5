#pragma once
// The edges of a piece's cells that lie on the piece's outer border, so a piece is outlined as one shape.
// Pure.
#include <glm/vec2.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace boardrules {

// Edges of a flat-topped hexagon, clockwise on screen from the top.
enum class HexEdge : uint8_t { Top = 0, UpperRight = 1, LowerRight = 2, Bottom = 3, LowerLeft = 4, UpperLeft = 5 };
inline constexpr int HEX_EDGE_COUNT = 6;
inline constexpr uint8_t ALL_EDGES = 0x3f;

constexpr uint8_t EdgeBit(HexEdge edge) { return static_cast<uint8_t>(1u << static_cast<uint8_t>(edge)); }

// The cell across each edge, in HexEdge order. Odd columns sit half a cell higher than even ones.
std::array<glm::vec2, HEX_EDGE_COUNT> CellsAcrossEdges(glm::vec2 address);

// Bit mask (EdgeBit) of the edges of cells[index] whose neighbour is not one of cells.
uint8_t OuterEdges(std::span<const glm::vec2> cells, size_t index);

}  // namespace boardrules
