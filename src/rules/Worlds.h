#pragma once
// The worlds, one row each, in play order. Every fact that differs from world to world starts here, and the
// number of worlds is the length of this table; a table of its own elsewhere that holds one entry per world
// checks its length against it at compile time. Pure rules: no engine header.
#include <array>
#include <cstddef>
#include <cstdint>

namespace GameShape {

struct WorldFacts {
    const char* NameTerm;         // translation term of the world's name
    int32_t RequiredPlayerLevel;  // the player level that opens it; the first world is open from the start
    int ExpaPerLevel;             // experience each level of it pays
};

inline constexpr WorldFacts WORLDS[] = {
    // World 1 is open to a new player (level 0). Each later world opens after about a quarter of the game
    // before it: 15 levels of the first world reach level 5, all of it (or a start on the second) level 10,
    // and half of the second world on top level 15.
    {"Menu/Beginner", 0, 10},
    {"Menu/Advanced", 5, 20},
    {"Menu/Master", 10, 40},
    {"Menu/Expert", 15, 80},
};

inline constexpr int WORLDS_COUNT = static_cast<int>(std::size(WORLDS));

// The facts of world 1 to WORLDS_COUNT; the caller checks the number.
constexpr const WorldFacts& World(int world) { return WORLDS[static_cast<std::size_t>(world - 1)]; }
constexpr bool IsWorld(int world) { return world >= 1 && world <= WORLDS_COUNT; }

// The world name terms, index = world - 1.
constexpr std::array<const char*, WORLDS_COUNT> WorldNameTerms() {
    std::array<const char*, WORLDS_COUNT> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = WORLDS[i].NameTerm;
    return names;
}

}  // namespace GameShape
