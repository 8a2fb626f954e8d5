#pragma once
// Scene 3, the level: the board with its tray, the hint button and the pause button around it.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "game/board/GameLevel.h"

namespace app {

struct LevelSceneOptions {
    // Where the level record comes from; the built-in resources when empty (tests give their own records).
    std::function<std::optional<GameLevel>(int world, int level)> levelSource;
    // The interface layers (dialogs, toast, fader); tests of the board alone leave them out.
    bool uiLayers = true;
};

void BuildLevelScene(const LevelSceneOptions& options = {});

// Makes world:level (from the command line) the chosen level; false, and nothing chosen, without one or when it
// names no level.
bool ChooseStartLevel(const std::optional<std::pair<int, int>>& worldLevel);
// Makes the daily puzzle of a date (YYYY-MM-DD, from the command line) the one the level scene plays; false, and
// nothing chosen, without one or when it is no date.
bool ChooseStartDaily(const std::optional<std::string>& date);

}  // namespace app
