#pragma once
// The level record as the board reads it, and its lookup among the built-in resources.
#include <optional>
#include <string>

#include "rules/level/LevelFormat.h"

using GameLevel = levelformat::GameLevelData;

namespace engine {
class Resources;
}

namespace gamelevel {

// The record at a resource path such as "Levels/World_1/Level_5"; none when there is no such resource.
// A resource that is not a record is logged with its path and also yields none.
std::optional<GameLevel> Load(const engine::Resources& resources, const std::string& resourcePath);
// The record of a world and level, from the running engine's resources.
std::optional<GameLevel> Load(int world, int level);

}  // namespace gamelevel
