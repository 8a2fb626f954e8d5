#pragma once
// The unlocked level of each world, as a new game starts and as a save restores it.
// Pure rules: no engine header.
#include <cstdint>
#include <span>
#include <vector>

namespace progression {

// The player level that opens a world (1 to 4; 0 for any other number): the first is open from the start.
int32_t WorldRequiredPlayerLevel(int world);
// The world a player level opens, or 0 when it opens none.
int WorldOpenedAtPlayerLevel(int32_t playerLevel);

// A new player may play level 1 of every world.
std::vector<int32_t> NewUnlockLevels();

// An empty stored list keeps the current one; otherwise max(4, stored) entries, each the stored
// value where there is one and 1 past its end.
std::vector<int32_t> LoadedUnlockLevels(std::span<const int32_t> current, std::span<const int32_t> stored);

}  // namespace progression
