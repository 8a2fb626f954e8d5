#pragma once
// Player level arithmetic: what a level needs, and how a gain of experience moves the level.
// Pure rules: no engine header.
#include <cstdint>

namespace progression {

inline constexpr int WORLDS_COUNT = 4;

// Experience one finished level pays in its world (1 to 4); 0 for any other world.
int ExpaPerLevel(int worldNumber);
bool IsValidWorld(int worldNumber);

// Experience needed to finish `level`: 10 × (level + 1). A negative level can never level up.
int32_t MaxExpa(int32_t level);

struct ExpaGain {
    int32_t Level = 0;
    int32_t Expa = 0;
    bool LevelledUp = false;
};

// At most one level per gain: a gain worth two levels leaves the surplus above the new maximum,
// and the next gain, however small, brings the second level-up.
ExpaGain AddExpa(int32_t level, int32_t expa, int32_t gain);

}  // namespace progression
