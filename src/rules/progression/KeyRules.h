#pragma once
// Keys and chests: what a finished level pays, and how owned keys turn into chests.
// Pure rules: no engine header.
#include <cstdint>
#include <string>

namespace progression {

inline constexpr int32_t TOKENS_FROM_MAP = 40;  // keys per finished level
inline constexpr int32_t MAX_TOKENS = 100;      // keys per chest
inline constexpr int32_t CHEST_UNLOCK_LEVEL = 1;

// Keys beyond 100 are further chests.
int32_t ChestsCount(int32_t tokens);
bool CanOpenChest(int32_t tokens);
bool IsChestUnlocked(int32_t playerLevel);

// What the chest button shows for a number of keys.
struct ChestProgress {
    int32_t Chests = 0;
    bool ChestsVisible = false;  // the count is hidden at 0
    std::string Text;            // "{keys} / 100"
    float Fill = 0;              // 0..1; more than a chest shows a full bar
    bool Pulsing = false;        // a chest can be opened
};
ChestProgress ChestProgressFor(int32_t tokens);

}  // namespace progression
