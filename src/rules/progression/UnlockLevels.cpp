/*
 * Answers which player level opens which world from GameShape, and builds the list of unlocked
 * levels for a new game or from a stored one.
 */
#include "rules/progression/UnlockLevels.h"

#include <algorithm>
#include <array>

#include "rules/GameShape.h"
#include "rules/progression/ExperienceRules.h"

namespace progression {
int32_t WorldRequiredPlayerLevel(int world) {
    return GameShape::IsWorld(world) ? GameShape::World(world).RequiredPlayerLevel : 0;
}

int WorldOpenedAtPlayerLevel(int32_t playerLevel) {
    // Starts at world 2 because the first is never newly opened. Only an exact match counts, so a
    // level above the requirement reports nothing.
    for (int world = 2; world <= GameShape::WORLDS_COUNT; ++world)
        if (WorldRequiredPlayerLevel(world) == playerLevel) return world;
    return 0;
}

std::vector<int32_t> NewUnlockLevels() { return std::vector<int32_t>(GameShape::WORLDS_COUNT, 1); }

std::vector<int32_t> LoadedUnlockLevels(std::span<const int32_t> current, std::span<const int32_t> stored) {
    if (stored.empty()) return {current.begin(), current.end()};
    // A stored {7, 3} becomes {7, 3, 1, 1}, while a list longer than the world count keeps all its
    // entries.
    std::vector<int32_t> levels(std::max<size_t>(GameShape::WORLDS_COUNT, stored.size()), 1);
    std::copy(stored.begin(), stored.end(), levels.begin());
    return levels;
}

}  // namespace progression
