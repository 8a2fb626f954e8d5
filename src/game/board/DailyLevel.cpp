/*
 * Makes the day's puzzle record from the date and the outlines of the shipped levels, either in
 * one call or in slices spread over frames. Both ways gather the whole set of outlines before the
 * search starts, and a single unreadable record ends the attempt with none. The sliced maker idles
 * until Begin gives it resources; its Update then reads, searches and finally reports once through
 * onMade.
 */
#include "game/board/DailyLevel.h"

#include <chrono>
#include <span>

#include "engine/Log.h"

namespace gamelevel {

// Turns the zero-based index into one-based numbers: if a world had 50 levels, index 73 would be
// world 2, level 24.
std::optional<std::set<std::string>> ShippedOutline(const engine::Resources& resources, int index) {
    const int world = index / GameShape::MAX_LEVEL + 1;
    const int level = index % GameShape::MAX_LEVEL + 1;
    const auto record = Load(resources, levelformat::LevelResourcePath(world, level));
    if (!record) {
        // Without every shipped outline the day could come out unlike everyone else's.
        engine::Log::Error("[DailyLevel]. No daily puzzle: the shipped level " +
                           levelformat::LevelResourcePath(world, level) + " is missing");
        return std::nullopt;
    }
    return daily::OutlinesOf(std::span<const GameLevel>(&*record, 1));
}

std::optional<std::set<std::string>> ShippedOutlines(const engine::Resources& resources) {
    std::set<std::string> outlines;
    for (int index = 0; index < SHIPPED_LEVELS; ++index) {
        const auto outline = ShippedOutline(resources, index);
        if (!outline) return std::nullopt;
        outlines.insert(outline->begin(), outline->end());
    }
    return outlines;
}

std::optional<GameLevel> LoadDaily(const engine::Resources& resources, const daily::CivilDate& date) {
    const auto shipped = ShippedOutlines(resources);
    if (!shipped) return std::nullopt;
    const auto puzzle = daily::Generate(date, *shipped);
    if (!puzzle.Ok) {
        engine::Log::Error("[DailyLevel]. No record met the rules for " + daily::FormatDate(date));
        return std::nullopt;
    }
    return puzzle.Record;
}

}  // namespace gamelevel

void DailyLevelMaker::Begin(const engine::Resources& resources, const daily::CivilDate& date) {
    _resources = &resources;
    _date = date;
}

bool DailyLevelMaker::ReadNextOutline() {
    // The counter moves on even when the read fails; Update finishes at once in that case, so the
    // count is not used again.
    const auto outline = gamelevel::ShippedOutline(*_resources, _recordsRead++);
    if (outline) _shipped.insert(outline->begin(), outline->end());
    return outline.has_value();
}

void DailyLevelMaker::Update() {
    if (_finished || !_resources) return;
    const auto started = std::chrono::steady_clock::now();
    const auto budget = std::chrono::duration<double>(FRAME_BUDGET_SECONDS);
    // Reading and searching share this one clock. It is checked before each step, so a step that
    // has begun may run past the budget.
    const auto inBudget = [&] { return std::chrono::steady_clock::now() - started < budget; };
    while (_recordsRead < gamelevel::SHIPPED_LEVELS && inBudget()) {
        if (!ReadNextOutline()) {
            Finish(std::nullopt);
            return;
        }
    }
    // The search must not start on a partial set, since the outlines decide which puzzle comes
    // out.
    if (_recordsRead < gamelevel::SHIPPED_LEVELS) return;
    // Created once and kept between frames, so each Update resumes where the last one stopped.
    if (!_search) _search.emplace(_date, _shipped);
    bool done = false;
    while (!done && inBudget()) done = _search->Advance(1);
    if (!done) return;
    const daily::DailyPuzzle& puzzle = _search->Result();
    if (!puzzle.Ok) engine::Log::Error("[DailyLevel]. No record met the rules for " + daily::FormatDate(_date));
    Finish(puzzle.Ok ? std::optional<GameLevel>(puzzle.Record) : std::nullopt);
}

void DailyLevelMaker::Finish(std::optional<GameLevel> record) {
    // Set before the callback, so Finished() is already true inside it and later updates return
    // early.
    _finished = true;
    if (onMade) onMade(std::move(record));
}
