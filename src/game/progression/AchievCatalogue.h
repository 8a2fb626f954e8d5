#pragma once
// The game's achievements as the first scene configures them, in save order. Each platform identifier is a
// setting (see PlatformSettings), "achiev_<name>", with the game's own identifier as its default.
#include <memory>
#include <string>
#include <vector>

#include "game/progression/BaseAchiev.h"

namespace AchievCatalogue {

// The setting that holds an achievement's platform identifier: "achiev_" + name.
std::string SettingName(const std::string& name);
std::vector<std::unique_ptr<BaseAchiev>> DefaultAchievements();

}  // namespace AchievCatalogue
