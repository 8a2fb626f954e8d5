#pragma once
// What the world and level buttons show for a world's unlocked level, and how many 20-level stages the
// level selection offers. Pure rules: no engine header.
#include <cstdint>

namespace selection {

inline constexpr int LEVELS_PER_STAGE = 20;
inline constexpr int MAX_STAGES = 3;
inline constexpr int LEVELS_PER_WORLD = LEVELS_PER_STAGE * MAX_STAGES;

// Stages open in a world: the stage of the highest unlocked level, all three once every level is finished.
int StageCount(int32_t unlockedLevel);
// The page the level selection opens on: the stage of the highest unlocked level (the last once all are done).
int StartPage(int32_t unlockedLevel);

// The world button's stage number and its progress through that stage (0..1).
struct WorldProgress {
    int StageNumber = 1;
    float Progress = 0;
};
WorldProgress WorldProgressFor(int32_t unlockedLevel);

// Level number of a button from its place: its index within its stage and the stage's index.
int LevelOfButton(int siblingIndex, int stageIndex);

enum class LevelButtonLook { Hidden, Pass, Current };
// Levels above the unlocked one have no button; finished ones show as passed.
LevelButtonLook LookOfLevel(int level, int32_t unlockedLevel);

}  // namespace selection
