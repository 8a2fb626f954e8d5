/*
 * Derives the chest count and the button state from a number of keys, using the same MAX_TOKENS
 * for the division, the text and the bar.
 */
#include "rules/progression/KeyRules.h"

#include <algorithm>

#include "rules/progression/NumberText.h"

namespace progression {

int32_t ChestsCount(int32_t tokens) { return tokens / MAX_TOKENS; }

bool CanOpenChest(int32_t tokens) { return tokens >= MAX_TOKENS; }

bool IsChestUnlocked(int32_t playerLevel) { return playerLevel >= CHEST_UNLOCK_LEVEL; }

ChestProgress ChestProgressFor(int32_t tokens) {
    ChestProgress progress;
    progress.Chests = ChestsCount(tokens);
    progress.ChestsVisible = progress.Chests != 0;
    progress.Text = IntText(tokens) + " / " + IntText(MAX_TOKENS);
    // 250 keys are 2 chests and the text "250 / 100", while the bar's 2.5 is cut to 1.
    progress.Fill = std::clamp(static_cast<float>(tokens) / static_cast<float>(MAX_TOKENS), 0.0f, 1.0f);
    progress.Pulsing = CanOpenChest(tokens);
    return progress;
}

}  // namespace progression
