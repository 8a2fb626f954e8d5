#pragma once
// The daily puzzle against the player's trusted day (the one the daily gift uses) and the record in the saved
// game: whether today's is solved, the streak and the month's days, and paying for a solve.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace DailyPuzzleDay {

// Keys for a solved daily puzzle: those of a first completion of a level.
int32_t RewardKeys();
// Today on trusted time; none without the time manager.
std::optional<int32_t> Today();
bool IsSolvedToday();
int32_t StreakShown();
// Bit d − 1 set: day d of the current month solved.
int32_t MonthDaysShown();
// The puzzle of `day` was solved: when it is today's and not paid yet, records it, pays the keys and saves.
// Answers the keys paid (0 for another day, a second solve, or a clock behind the last solve).
int32_t CompleteDay(int32_t day);

// A term and its arguments for a label: the day's date ("January 5, 2027"), the month's title ("January 2027").
using TermText = std::pair<std::string, std::vector<std::string>>;
TermText DateTerm(int32_t day);
TermText MonthTerm(int32_t day);

}  // namespace DailyPuzzleDay
