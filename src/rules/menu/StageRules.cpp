#include "rules/menu/StageRules.h"

#include <algorithm>
#include "rules/GameShape.h"

namespace selection {
namespace {
// Levels finished for the first time; a bad world reads as unlocked level 0, which counts as none finished.
int32_t Finished(int32_t unlockedLevel) { return std::max<int32_t>(0, unlockedLevel - 1); }
}  // namespace

int StageCount(int32_t unlockedLevel) {
    const int32_t finished = Finished(unlockedLevel);
    return finished < GameShape::MAX_LEVEL ? static_cast<int>(finished / GameShape::MAX_LEVELS_PER_STAGE) + 1
                                           : GameShape::MAX_STAGES;
}

int StartPage(int32_t unlockedLevel) {
    const int page = static_cast<int>(Finished(unlockedLevel) / GameShape::MAX_LEVELS_PER_STAGE);
    return std::clamp(page, 0, StageCount(unlockedLevel) - 1);
}

WorldProgress WorldProgressFor(int32_t unlockedLevel) {
    const int32_t finished = Finished(unlockedLevel);
    if (finished >= GameShape::MAX_LEVEL) return {GameShape::MAX_STAGES, 1.0f};
    return {static_cast<int>(finished / GameShape::MAX_LEVELS_PER_STAGE) + 1,
            static_cast<float>(finished % GameShape::MAX_LEVELS_PER_STAGE) /
                static_cast<float>(GameShape::MAX_LEVELS_PER_STAGE)};
}

int LevelOfButton(int siblingIndex, int stageIndex) {
    return siblingIndex + GameShape::MAX_LEVELS_PER_STAGE * stageIndex + 1;
}

LevelButtonLook LookOfLevel(int level, int32_t unlockedLevel) {
    if (level > unlockedLevel) return LevelButtonLook::Hidden;
    return level < unlockedLevel ? LevelButtonLook::Pass : LevelButtonLook::Current;
}

}  // namespace selection
