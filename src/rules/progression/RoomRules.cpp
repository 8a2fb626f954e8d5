/*
 * Computes a room's upgrade cap and its points from a list of item levels, and turns a level and a
 * cap into one dialog row. A list shorter than six is accepted: the cap treats missing items as
 * level 0, and the used points add up only what is there.
 */
#include "rules/progression/RoomRules.h"

#include <algorithm>
#include <limits>

#include "rules/progression/Saturate.h"

namespace progression {

int32_t ItemLevel(std::span<const int32_t> levels, int itemIndex) {
    if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= levels.size()) return 0;
    return levels[static_cast<size_t>(itemIndex)];
}

int32_t RoomMaxLevel(std::span<const int32_t> levels) {
    if (levels.empty()) return 1;
    const int32_t top = *std::max_element(levels.begin(), levels.end());
    bool allAtTop = true;
    // Counts over the six items and not over the list, so {1, 1, 1} keeps a cap of 1 until the
    // other three catch up.
    for (int i = 0; i < ROOM_ITEMS_COUNT; ++i) allAtTop = allAtTop && ItemLevel(levels, i) == top;
    for (size_t i = ROOM_ITEMS_COUNT; i < levels.size(); ++i) allAtTop = allAtTop && levels[i] == top;
    // Six items at 2 raise the cap to 3, and it stays 3 while only some have reached 3.
    const int32_t cap = allAtTop && top < ROOM_LEVEL_LIMIT ? top + 1 : top;
    return std::min(cap, ROOM_LEVEL_LIMIT);
}

int32_t RoomUsedPoints(std::span<const int32_t> levels) {
    int64_t sum = 0;
    for (int32_t level : levels) sum += level;
    return Saturate(sum);
}

int32_t RoomPointsEarned(int32_t unlockedLevelNumber) {
    // Unlocked level 3 means two finished and one point; level 4 still gives one.
    return static_cast<int32_t>((static_cast<int64_t>(unlockedLevelNumber) - 1) / LEVELS_TO_1_ROOM_POINT);
}

int32_t RoomPointsFree(int32_t earned, int32_t used) {
    return static_cast<int32_t>(std::max<int64_t>(0, static_cast<int64_t>(earned) - used));
}

RoomItemView RoomItemViewFor(int32_t currentLevel, int32_t maxLevel, bool hasFreePoint) {
    RoomItemView view;
    view.ButtonVisible = currentLevel < maxLevel;
    view.ButtonOpaque = hasFreePoint;
    for (int k = 1; k <= ROOM_LEVEL_LIMIT; ++k) {
        // Level k sits at index k - 1: level 2 under a cap of 3 shows three icons, two of them
        // full.
        auto& icon = view.Icons[static_cast<size_t>(k - 1)];
        icon.Visible = maxLevel >= k;
        icon.Full = currentLevel >= k;
    }
    return view;
}

}  // namespace progression
