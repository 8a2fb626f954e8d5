/*
 * Reads a level record's text by resource path, or by world and level through the running engine's
 * assets, and parses it.
 */
#include "game/board/GameLevel.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace gamelevel {

std::optional<GameLevel> Load(const engine::Resources& resources, const std::string& resourcePath) {
    const auto text = resources.ReadText(resourcePath);
    if (!text) return std::nullopt;
    std::string error;
    auto level = levelformat::LevelRecordFromJson(*text, &error);
    // A missing resource has already returned quietly; only text that is there but fails to parse
    // is logged.
    if (!level) engine::Log::Error("[GameLevel]. Level record " + resourcePath + " is not readable: " + error);
    return level;
}

std::optional<GameLevel> Load(int world, int level) {
    auto* runtime = engine::Runtime::Instance();
    if (!runtime) return std::nullopt;
    return Load(runtime->Assets(), levelformat::LevelResourcePath(world, level));
}

}  // namespace gamelevel
