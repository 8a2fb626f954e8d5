#pragma once
// Cuts a board into connected pieces, and makes decoys that look like they belong.
#include "rules/level/generator/HexCells.h"
#include "rules/level/generator/Random.h"

#include <optional>
#include <span>
#include <vector>

namespace levelgen {

using Shape = std::vector<Hex>;  // sorted cells: column by column, lowest row first

struct CutRequest {
    int Pieces = 2;
    int MinSize = 2;
    int MaxSize = 6;
    bool AllowSingle = false;  // one piece may be a single cell
};

// Grows the pieces from seeds spread over the board; none when this try leaves a cell over.
std::optional<std::vector<Shape>> CutBoard(std::span<const Hex> slots, const CutRequest& request, Random& random);

// A decoy made from a real piece by adding, dropping or moving one cell, on board cells, of a
// shape no real piece has.
std::optional<Shape> MakeDecoy(std::span<const Shape> pieces, std::span<const Hex> boardCells, int minSize, int maxSize,
                               Random& random);

// Pieces of the same shape wherever they sit (the anchor moved to a fixed cell).
bool SameShape(const Shape& a, const Shape& b);

}  // namespace levelgen
