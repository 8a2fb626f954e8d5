/*
 * Derives the stage and level buttons from one number, a world's unlocked level. Stage count,
 * start page and progress all go through Finished, so their stage boundaries agree.
 */
#include "rules/menu/StageRules.h"

#include <algorithm>

namespace selection {
namespace {
// Levels finished for the first time; a bad world reads as unlocked level 0, which counts as none finished.
int32_t Finished(int32_t unlockedLevel) { return std::max<int32_t>(0, unlockedLevel - 1); }
}  // namespace

int StageCount(int32_t unlockedLevel) {
    const int32_t finished = Finished(unlockedLevel);
    // Level 20 means 19 finished and one stage; level 21 opens the second. At 60 finished the
    // division would give a fourth stage, hence the fixed maximum.
    return finished < LEVELS_PER_WORLD ? static_cast<int>(finished / LEVELS_PER_STAGE) + 1 : MAX_STAGES;
}

int StartPage(int32_t unlockedLevel) {
    const int page = static_cast<int>(Finished(unlockedLevel) / LEVELS_PER_STAGE);
    // With 60 finished the division gives page 3, one past the end, and the clamp brings it back
    // to 2.
    return std::clamp(page, 0, StageCount(unlockedLevel) - 1);
}

WorldProgress WorldProgressFor(int32_t unlockedLevel) {
    const int32_t finished = Finished(unlockedLevel);
    if (finished >= LEVELS_PER_WORLD) return {MAX_STAGES, 1.0f};
    // Level 31 means 30 finished: stage 2, with 10 of 20 done, so 0.5.
    return {static_cast<int>(finished / LEVELS_PER_STAGE) + 1,
            static_cast<float>(finished % LEVELS_PER_STAGE) / static_cast<float>(LEVELS_PER_STAGE)};
}

int LevelOfButton(int siblingIndex, int stageIndex) { return siblingIndex + LEVELS_PER_STAGE * stageIndex + 1; }

LevelButtonLook LookOfLevel(int level, int32_t unlockedLevel) {
    if (level > unlockedLevel) return LevelButtonLook::Hidden;
    return level < unlockedLevel ? LevelButtonLook::Pass : LevelButtonLook::Current;
}

}  // namespace selection
