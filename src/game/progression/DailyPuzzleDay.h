#pragma once
// The daily puzzle against the player's trusted day (the one the daily gift uses) and the record in the saved
// game: whether today's is solved, the streak and the month's days, and paying for a solve.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Subscription.h"

namespace DailyPuzzleDay {

// Keys for a solved daily puzzle: those of a first completion of a level.
int32_t RewardKeys();
// Today on trusted time; none without the time manager.
std::optional<int32_t> Today();
bool IsSolvedToday();
int32_t StreakShown();
// Bit d − 1 set: day d of the current month solved.
int32_t MonthDaysShown();
// The puzzle of `day`, begun on the trusted day `begunOn` (none: now), was solved: when it was its day's puzzle
// as play began and that day is not paid yet, records it, pays the keys and saves. Answers the keys paid (0 for
// another date's puzzle, a second solve, or a clock behind the last solve or the puzzle's day).
int32_t CompleteDay(int32_t day, std::optional<int32_t> begunOn = std::nullopt);
// Calls `onTurn` when the trusted day is no longer the one it was at the last look (about once a second), for
// as long as the handle lives; an empty handle without the time manager.
engine::Subscription WatchDayTurn(std::function<void()> onTurn);

// A term and its arguments for a label: the day's date ("January 5, 2027"), the month's title ("January 2027").
using TermText = std::pair<std::string, std::vector<std::string>>;
TermText DateTerm(int32_t day);
TermText MonthTerm(int32_t day);

}  // namespace DailyPuzzleDay
