#pragma once
// Finds the ways to finish a level: cover every board slot exactly once with tray pieces.
//
// Any subset of the pieces may be used, decoys included, because a board covered with a decoy on
// it counts as solved. Pieces only move by translation (the shape translation of the grid), with
// the anchor on a slot. Pieces of identical shape are interchangeable, so swapping them does not
// make a new solution.
//
// The search is exact cover over bitsets: always fill the first free slot (column by column,
// lowest row first) with a placement whose first slot is that one. The number of search nodes it
// visits is the level's difficulty figure; the fixed order makes it repeatable.
#include "rules/level/LevelFormat.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace levelsolver {

inline constexpr int MAX_SLOTS = 256;

struct SolverOptions {
    int MaxSolutions = 2;                // stop counting here (2 is enough to tell "unique")
    std::int64_t MaxNodes = 20'000'000;  // give up beyond this many nodes
    // or beyond this many placements tried: a node of a record with many shapes tries many
    std::int64_t MaxPlacementsTried = INT64_MAX;
};

struct PlacedPiece {
    int PieceIndex = 0;            // index into the pieces given (the record's piece id)
    glm::vec2 Anchor{0.0f, 0.0f};  // slot under the piece's anchor cell
    std::vector<glm::vec2> Cells;  // slots it covers, in the piece's cell order
};

struct SolveResult {
    bool Solvable = false;
    int SolutionCount = 0;              // at most MaxSolutions
    bool Exhausted = false;             // the whole search ran: SolutionCount is exact
    bool Aborted = false;               // MaxNodes reached first
    std::vector<PlacedPiece> Solution;  // the first solution found, by slot order
    std::int64_t Nodes = 0;             // search nodes visited: the difficulty figure
    std::int64_t PlacementsTried = 0;   // the search's work
    std::string Error;                  // why no search ran (too many slots)

    bool Unique() const { return SolutionCount == 1 && Exhausted; }
};

SolveResult Solve(std::span<const glm::vec2> slots, std::span<const levelformat::PieceRecord> pieces,
                  const SolverOptions& options = {});
// Solves a parsed record; a record that did not parse is reported, not searched.
SolveResult Solve(const levelformat::ParsedLevel& level, const SolverOptions& options = {});

// A piece's cells moved so the anchor sits on (0, 0), sorted: equal for pieces of identical shape.
std::vector<glm::vec2> CanonicalShape(std::span<const glm::vec2> cells);
bool SameShape(const levelformat::PieceRecord& a, const levelformat::PieceRecord& b);

}  // namespace levelsolver
