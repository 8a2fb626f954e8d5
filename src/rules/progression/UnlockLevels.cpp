/*
 * Builds the list of unlocked levels per world, fresh or from a save.
 */
#include "rules/progression/UnlockLevels.h"

#include <algorithm>

#include "rules/progression/ExperienceRules.h"

namespace progression {

std::vector<int32_t> NewUnlockLevels() { return std::vector<int32_t>(WORLDS_COUNT, 1); }

std::vector<int32_t> LoadedUnlockLevels(std::span<const int32_t> current, std::span<const int32_t> stored) {
    if (stored.empty()) return {current.begin(), current.end()};
    // A stored {7, 3} becomes {7, 3, 1, 1}; a list longer than WORLDS_COUNT keeps its extra
    // entries.
    std::vector<int32_t> levels(std::max<size_t>(WORLDS_COUNT, stored.size()), 1);
    std::copy(stored.begin(), stored.end(), levels.begin());
    return levels;
}

}  // namespace progression
