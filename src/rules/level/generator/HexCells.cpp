/*
 * Does the integer geometry behind the generator's boards: neighbours, distance, translation and
 * connection, with moves made in half rows so that odd and even columns shift alike.
 */
#include "rules/level/generator/HexCells.h"

#include <algorithm>
#include <cstdlib>

namespace levelgen {

std::array<Hex, 6> Neighbours(Hex h) {
    const int side = Parity(h.c) ? 1 : -1;  // odd columns reach up, even ones down
    return {Hex{h.c, h.r + 1},        Hex{h.c, h.r - 1}, Hex{h.c - 1, h.r},
            Hex{h.c - 1, h.r + side}, Hex{h.c + 1, h.r}, Hex{h.c + 1, h.r + side}};
}

int Distance(Hex a, Hex b) {
    const int dc = std::abs(a.c - b.c);
    const int dh = std::abs(Half(a) - Half(b));
    // Each column step can also cover one half row, and what remains costs one step per two: (0,0)
    // to (2,3) has dc 2 and dh 6, giving 2 + 2 = 4.
    return dc + std::max(0, (dh - dc) / 2);
}

std::vector<Hex> Shift(std::span<const Hex> cells, int dc, int dhalf) {
    std::vector<Hex> moved;
    moved.reserve(cells.size());
    for (Hex h : cells) moved.push_back(FromHalf(h.c + dc, Half(h) + dhalf));
    return moved;
}

CornerShift CornerShiftOf(std::span<const Hex> cells) {
    if (cells.empty()) return {};
    int minC = cells.front().c;
    for (Hex h : cells) minC = std::min(minC, h.c);
    CornerShift shift{-minC, -minC};  // same parity: a true translation
    int minR = 1 << 30;
    for (Hex h : cells) minR = std::min(minR, FromHalf(h.c + shift.dc, Half(h) + shift.dhalf).r);
    // Whole rows are two half rows, so this lowers the cells to row 0 without upsetting the parity
    // chosen above.
    shift.dhalf -= 2 * minR;
    return shift;
}

bool Connected(std::span<const Hex> cells) {
    if (cells.empty()) return true;
    const HexSet all(cells.begin(), cells.end());
    HexSet seen{cells.front()};
    std::vector<Hex> stack{cells.front()};
    while (!stack.empty()) {
        const Hex h = stack.back();
        stack.pop_back();
        for (Hex n : Neighbours(h)) {
            // Inserting into seen before pushing puts each cell on the stack once, so the walk
            // ends.
            if (all.count(n) && seen.insert(n).second) stack.push_back(n);
        }
    }
    return seen.size() == all.size();
}

int CountNeighboursIn(Hex h, const HexSet& set) {
    int count = 0;
    for (Hex n : Neighbours(h)) count += set.count(n) ? 1 : 0;
    return count;
}

}  // namespace levelgen
