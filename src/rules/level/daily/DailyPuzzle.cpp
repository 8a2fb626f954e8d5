#include "rules/level/daily/DailyPuzzle.h"

#include <array>

#include "rules/level/generator/Random.h"

namespace daily {
namespace {
// The generator judges records by world and level; world 2 requires one solution and has no place rules
// of its own, and the weekday as the level keeps the days' picture rotations apart.
constexpr int PLAN_WORLD = 2;

// Monday to Sunday. Sunday is the size of the last levels of world 4 (ten pieces and two decoys on about
// 47 slots).
constexpr std::array<WeekdaySize, 7> SIZES = {{
    {4, 0, 13, false, false},
    {5, 0, 17, true, false},
    {6, 0, 22, true, true},
    {7, 1, 26, true, true},
    {8, 1, 31, true, true},
    {10, 1, 40, true, true},
    {12, 2, 47, true, true},
}};
}  // namespace

WeekdaySize SizeFor(int weekday) {
    const int index = weekday < 1 ? 0 : weekday > 7 ? 6 : weekday - 1;
    return SIZES[static_cast<size_t>(index)];
}

levelgen::LevelPlan PlanFor(const CivilDate& date) {
    const int weekday = Weekday(date);
    const WeekdaySize size = SizeFor(weekday);
    levelgen::LevelPlan plan;
    plan.World = PLAN_WORLD;
    plan.Level = weekday;
    plan.Pieces = size.Pieces;
    plan.Decoys = size.Decoys;
    plan.Slots = size.Slots;
    plan.Stones = size.Stones;
    plan.Holes = size.Holes;
    plan.AllowSingle = false;
    plan.RequireUnique = true;
    return plan;
}

std::uint64_t SeedFor(const CivilDate& date, int attempt) {
    const auto ymd = static_cast<std::uint64_t>(date.Year * 10000 + date.Month * 100 + date.Day);
    return levelgen::Random::Mix(levelgen::Random::Mix(levelgen::DEFAULT_SEED, ymd),
                                 static_cast<std::uint64_t>(attempt));
}

bool Acceptable(const levelrules::LevelReport& report, const WeekdaySize& size,
                const std::set<std::string>& shippedOutlines) {
    return report.Ok() && report.Solutions == 1 && report.SolutionsExact &&
           report.Tray == levelrules::TrayVerdict::Spaced && report.Pieces == size.Pieces &&
           report.Decoys == size.Decoys && !report.OutlineKey.empty() && !shippedOutlines.count(report.OutlineKey);
}

DailySearch::DailySearch(const CivilDate& date, const std::set<std::string>& shippedOutlines)
    : _shipped(shippedOutlines), _plan(PlanFor(date)), _size(SizeFor(Weekday(date))) {
    _puzzle.Date = date;
}

bool DailySearch::Advance(int steps) {
    while (!_done && steps > 0) {
        if (_attempt >= MAX_ATTEMPTS) {
            _done = true;
            break;
        }
        if (!_search) _search.emplace(_plan, SeedFor(_puzzle.Date, _attempt), _shipped);
        // One step at a time, so a short budget never runs on into the next attempt.
        --steps;
        if (!_search->Advance(1)) continue;
        const auto& generated = _search->Result();
        if (generated.Ok) {
            auto report = levelrules::CheckLevel(_plan.World, _plan.Level, generated.Record);
            if (Acceptable(report, _size, _shipped)) {
                _puzzle.Record = generated.Record;
                _puzzle.Report = std::move(report);
                _puzzle.Family = generated.Family;
                _puzzle.Attempt = _attempt;
                _puzzle.Ok = true;
                _done = true;
                break;
            }
        }
        _search.reset();
        ++_attempt;
    }
    return _done;
}

DailyPuzzle Generate(const CivilDate& date, const std::set<std::string>& shippedOutlines) {
    DailySearch search(date, shippedOutlines);
    while (!search.Advance(1024)) {}
    return search.Result();
}

std::set<std::string> OutlinesOf(std::span<const levelformat::GameLevelData> records) {
    std::set<std::string> outlines;
    for (const auto& record : records) {
        const auto parsed = levelformat::ParsePositions(record.positions);
        if (!parsed.Cells.empty()) outlines.insert(levelrules::OutlineKey(parsed.Cells));
    }
    return outlines;
}

}  // namespace daily
