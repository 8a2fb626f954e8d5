#pragma once
// The shape of the game: the worlds of rules/Worlds.h (WORLDS_COUNT is the length of their table), 60 levels
// each, shown as three stages (pages) of 20 levels. Every count of worlds, levels or stages reads from here.
// Pure rules: no engine header.
#include "rules/Worlds.h"

namespace GameShape {

inline constexpr int MAX_LEVELS_PER_STAGE = 20;                      // levels on one page of the level selection
inline constexpr int MAX_STAGES = 3;                                 // pages per world
inline constexpr int MAX_LEVEL = MAX_LEVELS_PER_STAGE * MAX_STAGES;  // levels per world

}  // namespace GameShape
