#pragma once
// Board pictures for generated levels: compact blobs, symmetric figures, shapes with holes, and
// pictures that use stones (a tree's trunk, a face's eyes, a flower's heart).
#include "rules/level/generator/HexCells.h"
#include "rules/level/generator/Random.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace levelgen {

struct Board {
    std::vector<Hex> Slots;   // sorted, column by column
    std::vector<Hex> Stones;  // sorted
    std::string Family;       // which kind of picture it is
};

struct BoardRequest {
    int Slots = 10;       // wanted number of slots
    int Tolerance = 1;    // accept this far from it
    bool Stones = false;  // pictures with stones allowed
    bool Holes = false;   // shapes with holes allowed
};

// Every family name, in a fixed order.
std::vector<std::string_view> BoardFamilies();
// Families that can make a board of this size (with the allowed features).
std::vector<std::string_view> FamiliesFor(const BoardRequest& request);
// A board of the given family, moved to the grid corner and inside the board area; none when the
// family cannot make one of that size this time.
std::optional<Board> MakeBoard(std::string_view family, const BoardRequest& request, Random& random);

// The board area: at most 10 columns, width and height formulas within their limits.
bool FitsBoardArea(std::span<const Hex> cells);

}  // namespace levelgen
