#pragma once
// Builds level records: a board picture, cut into pieces, decoys in later worlds, the tray laid
// out, and only what the solver and the content rules accept is kept. The same world, level and
// seed always give the same record.
#include "rules/level/LevelFormat.h"
#include "rules/level/generator/BoardShapes.h"
#include "rules/level/generator/Random.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace levelgen {

inline constexpr std::uint64_t DEFAULT_SEED = 20240601;

// What a level should be like: its place on the difficulty curve.
struct LevelPlan {
    int World = 1;
    int Level = 1;
    int Pieces = 2;  // in the tray, decoys included
    int Decoys = 0;
    int Slots = 6;             // board size aimed at
    bool Stones = false;       // pictures with stones allowed
    bool Holes = false;        // shapes with holes allowed
    bool AllowSingle = false;  // one single-cell piece allowed
    bool RequireUnique = true;
    bool UniqueIfPossible = false;  // world 1: settle for several solutions when none is found
    std::string Family;             // board picture to use; empty: the world's rotation picks
};

LevelPlan PlanFor(int world, int level);

struct GeneratedLevel {
    levelformat::GameLevelData Record;
    std::string Family;  // the board picture
    int Attempts = 0;    // cuts tried
    bool Ok = false;
};

// One level of a run with this seed. `usedBoards` holds board outlines (levelrules::OutlineKey) that
// must not repeat.
GeneratedLevel GenerateLevel(const LevelPlan& plan, std::uint64_t runSeed, const std::set<std::string>& usedBoards);

// The same search in steps, so a caller with a frame to keep can spread it over frames: whatever the steps per
// call, the result is GenerateLevel's. `usedBoards` must outlive the search.
class LevelSearch {
public:
    LevelSearch(const LevelPlan& plan, std::uint64_t runSeed, const std::set<std::string>& usedBoards);
    // Runs up to `steps` steps (a board tried, or one cut of it); true once the search has ended.
    bool Advance(int steps);
    bool Done() const { return _done; }
    const GeneratedLevel& Result() const { return _out; }

private:
    void Step();
    bool Accept(const std::vector<std::vector<Hex>>& shapes);

    LevelPlan _plan;
    std::uint64_t _runSeed;
    const std::set<std::string>& _usedBoards;
    std::uint64_t _seed;
    int _real;
    int _boardTry = 0;
    int _cutTry = 0;
    std::optional<Random> _random;
    std::optional<Board> _board;
    std::vector<levelformat::BoardCell> _cells;
    std::optional<std::vector<std::vector<Hex>>> _fallback;  // several solutions, kept for world 1
    GeneratedLevel _out;
    bool _done = false;
};

// A whole world, level 1 to 60, each board outline new to the world and to `usedBoards`.
std::vector<GeneratedLevel> GenerateWorld(int world, std::uint64_t seed, std::set<std::string> usedBoards);

// The seed of one level of a run.
std::uint64_t LevelSeed(std::uint64_t seed, int world, int level);

}  // namespace levelgen
