#pragma once
// Integer hex cells for the generator: the same grid as rules/level/HexGrid (odd columns raised), with
// "half rows" (2 row + column parity) where a translation is a plain shift.
#include <glm/glm.hpp>

#include <array>
#include <compare>
#include <set>
#include <span>
#include <vector>

namespace levelgen {

struct Hex {
    int c = 0;  // column
    int r = 0;  // row
    // Column by column, lowest row first: the order records list cells in.
    auto operator<=>(const Hex&) const = default;
};

using HexSet = std::set<Hex>;

inline int FloorDiv2(int v) { return v >= 0 ? v / 2 : -((1 - v) / 2); }
inline int Parity(int c) { return c & 1; }
inline int Half(Hex h) { return 2 * h.r + Parity(h.c); }
inline Hex FromHalf(int c, int half) { return {c, FloorDiv2(half - Parity(c))}; }

inline glm::vec2 ToVec(Hex h) { return {static_cast<float>(h.c), static_cast<float>(h.r)}; }
inline Hex FromVec(glm::vec2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }

std::array<Hex, 6> Neighbours(Hex h);
int Distance(Hex a, Hex b);

// Moves cells by dc columns and dhalf half rows (dhalf must have dc's parity).
std::vector<Hex> Shift(std::span<const Hex> cells, int dc, int dhalf);
// Moves cells so the lowest column is 0 and the lowest row is 0; returns the shift applied.
struct CornerShift {
    int dc = 0, dhalf = 0;
};
CornerShift CornerShiftOf(std::span<const Hex> cells);

bool Connected(std::span<const Hex> cells);
// How many of the six neighbours of h are in the set.
int CountNeighboursIn(Hex h, const HexSet& set);

}  // namespace levelgen
