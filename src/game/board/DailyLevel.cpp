#include "game/board/DailyLevel.h"

#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "rules/GameShape.h"
#include "rules/level/daily/DailyPuzzle.h"

namespace gamelevel {

std::optional<GameLevel> LoadDaily(const engine::Resources& resources, const daily::CivilDate& date) {
    std::vector<GameLevel> shipped;
    for (int world = 1; world <= GameShape::WORLDS_COUNT; ++world) {
        for (int level = 1; level <= GameShape::MAX_LEVEL; ++level) {
            auto record = Load(resources, levelformat::LevelResourcePath(world, level));
            if (!record) {
                // Without every shipped outline the day could come out unlike everyone else's.
                engine::Log::Error("[DailyLevel]. No daily puzzle: the shipped level " +
                                   levelformat::LevelResourcePath(world, level) + " is missing");
                return std::nullopt;
            }
            shipped.push_back(std::move(*record));
        }
    }
    const auto puzzle = daily::Generate(date, daily::OutlinesOf(shipped));
    if (!puzzle.Ok) {
        engine::Log::Error("[DailyLevel]. No record met the rules for " + daily::FormatDate(date));
        return std::nullopt;
    }
    return puzzle.Record;
}

std::optional<GameLevel> LoadDaily(int32_t dayNumber) {
    auto* runtime = engine::Runtime::Instance();
    if (!runtime) return std::nullopt;
    return LoadDaily(runtime->Assets(), daily::DateOfDay(dayNumber));
}

}  // namespace gamelevel
