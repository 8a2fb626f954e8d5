// The page's own question about the daily puzzle: the record the game makes for a date, made here in the browser
// exactly as the desktop makes it, so a test can compare the two; with how long the making took.
#include <emscripten.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/Runtime.h"
#include "game/board/DailyLevel.h"
#include "rules/level/LevelFormat.h"
#include "rules/level/daily/CivilDate.h"

extern "C" {

// {"record": {"positions", "pieces"} or null, "milliseconds": time to make it}; null for a text that is no date.
EMSCRIPTEN_KEEPALIVE const char* hexfit_daily_record(const char* date) {
    static std::string answer;
    auto* runtime = engine::Runtime::Instance();
    const auto parsed = date ? daily::ParseDate(date) : std::nullopt;
    if (!runtime || !parsed) {
        answer = "null";
        return answer.c_str();
    }
    const double started = emscripten_get_now();
    const auto record = gamelevel::LoadDaily(runtime->Assets(), *parsed);
    nlohmann::json out;
    out["record"] = record ? nlohmann::json::parse(levelformat::LevelRecordToJson(*record)) : nlohmann::json();
    out["milliseconds"] = emscripten_get_now() - started;
    answer = out.dump();
    return answer.c_str();
}
}
