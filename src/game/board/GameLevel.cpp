#include "game/board/GameLevel.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace gamelevel {

std::optional<GameLevel> Load(const engine::Resources& resources, const std::string& resourcePath) {
    std::string tooLarge;
    const auto text = resources.ReadText(resourcePath, levelformat::MAX_RECORD_BYTES, &tooLarge);
    if (!text) {
        if (!tooLarge.empty())
            engine::Log::Error("[GameLevel]. Level record " + resourcePath + " refused: " + tooLarge);
        return std::nullopt;
    }
    std::string error;
    auto level = levelformat::LevelRecordFromJson(*text, &error);
    if (!level) engine::Log::Error("[GameLevel]. Level record " + resourcePath + " is not readable: " + error);
    return level;
}

std::optional<GameLevel> Load(int world, int level) {
    auto* runtime = engine::Runtime::Instance();
    if (!runtime) return std::nullopt;
    return Load(runtime->Assets(), levelformat::LevelResourcePath(world, level));
}

}  // namespace gamelevel
