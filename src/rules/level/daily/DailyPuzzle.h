#pragma once
// The daily puzzle: one record a day, made from the date alone by the level generator, the same on every
// machine. The week sets the size: small on Monday, growing to the boards of late world 4 on Sunday, with
// decoys from Thursday on. A record is kept only when the solver proves it has exactly one solution, its
// tray pieces lie apart and its board outline is none of the shipped ones; otherwise the next seed of a
// fixed sequence is tried.
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "rules/level/LevelFormat.h"
#include "rules/level/LevelRules.h"
#include "rules/level/daily/CivilDate.h"
#include "rules/level/generator/LevelGenerator.h"

namespace daily {

// Seeds tried for one date before the day is given up (no date of the years checked comes near it).
inline constexpr int MAX_ATTEMPTS = 12;

struct WeekdaySize {
    int Pieces = 0;  // in the tray, decoys included
    int Decoys = 0;
    int Slots = 0;
    bool Stones = false;
    bool Holes = false;
};

// The size of a weekday's puzzle (1 Monday ... 7 Sunday).
WeekdaySize SizeFor(int weekday);
// The generator's plan for a date.
levelgen::LevelPlan PlanFor(const CivilDate& date);
// The generator's run seed for a date and attempt: the shipped seed mixed with YYYYMMDD, then the attempt.
std::uint64_t SeedFor(const CivilDate& date, int attempt);

struct DailyPuzzle {
    CivilDate Date;
    levelformat::GameLevelData Record;
    levelrules::LevelReport Report;  // the content rules and the solver's proof
    std::string Family;              // the board picture
    int Attempt = 0;                 // which seed of the sequence gave it
    bool Ok = false;
};

// What a record must meet to be a day's puzzle (the report of levelrules::CheckLevel on it).
bool Acceptable(const levelrules::LevelReport& report, const WeekdaySize& size,
                const std::set<std::string>& shippedOutlines);

// The day's puzzle. `shippedOutlines` holds levelrules::OutlineKey of every shipped board.
DailyPuzzle Generate(const CivilDate& date, const std::set<std::string>& shippedOutlines);

// The same in steps (the generator's, see levelgen::LevelSearch), for a frame that must not wait for it; the
// result is Generate's whatever the steps per call. `shippedOutlines` must outlive the search.
class DailySearch {
public:
    DailySearch(const CivilDate& date, const std::set<std::string>& shippedOutlines);
    // Runs up to `steps` generator steps; true once the search has ended.
    bool Advance(int steps);
    const DailyPuzzle& Result() const { return _puzzle; }

private:
    const std::set<std::string>& _shipped;
    levelgen::LevelPlan _plan;
    WeekdaySize _size;
    int _attempt = 0;
    std::optional<levelgen::LevelSearch> _search;
    DailyPuzzle _puzzle;
    bool _done = false;
};

// The outline keys of a set of records, for Generate.
std::set<std::string> OutlinesOf(std::span<const levelformat::GameLevelData> records);

}  // namespace daily
