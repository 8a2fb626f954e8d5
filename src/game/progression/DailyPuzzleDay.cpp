/*
 * Connects the daily puzzle's rules to the running game: the day comes from the time manager, the
 * record from the game manager. The queries ask for the day afresh at each call, so they follow a
 * day change without being told. CompleteDay is the one function here that changes the record, and
 * WatchDayTurn lets a screen react when the day changes.
 */
#include "game/progression/DailyPuzzleDay.h"

#include <memory>

#include "game/progression/GameManager.h"
#include "rules/level/daily/CivilDate.h"
#include "rules/progression/DailyBonusRules.h"
#include "rules/progression/DailyPuzzleProgress.h"
#include "rules/progression/KeyRules.h"
#include "rules/progression/NumberText.h"
#include "services/time/TimeManager.h"

using namespace services;

namespace DailyPuzzleDay {

int32_t RewardKeys() { return progression::TOKENS_FROM_MAP; }

std::optional<int32_t> Today() {
    TimeManager* time = TimeManager::Instance();
    if (!time) return std::nullopt;
    return progression::DayIndex(time->GetTimeSeconds());
}

bool IsSolvedToday() {
    GameManager* game = GameManager::Instance();
    const auto today = Today();
    // The day is dereferenced last, after both the game and the day are known to exist.
    return game && today && progression::IsDailySolved(game->DailyPuzzle(), *today);
}

int32_t StreakShown() {
    GameManager* game = GameManager::Instance();
    const auto today = Today();
    return game && today ? progression::DailyStreakShown(game->DailyPuzzle(), *today) : 0;
}

int32_t MonthDaysShown() {
    GameManager* game = GameManager::Instance();
    const auto today = Today();
    return game && today ? progression::DailyMonthDaysShown(game->DailyPuzzle(), *today) : 0;
}

int32_t CompleteDay(int32_t day, std::optional<int32_t> begunOn) {
    GameManager* game = GameManager::Instance();
    const auto today = Today();
    if (!game || !today) return 0;
    // Another date's puzzle (opened for development) is played for nothing.
    if (!progression::DailyCountsForItsDay(day, begunOn.value_or(*today), *today)) return 0;
    // Recording comes before paying: a day the record refuses returns 0 here and adds no keys.
    if (!progression::RecordDailySolved(game->DailyPuzzle(), day)) return 0;
    game->Chest().AddTokens(RewardKeys());
    // Writes the keys and the record together, to the local save only.
    game->Save(false);
    return RewardKeys();
}

engine::Subscription WatchDayTurn(std::function<void()> onTurn) {
    TimeManager* time = TimeManager::Instance();
    if (!time || !onTurn) return {};
    // Shared, not captured by value: the event copies its handlers whenever its list changes.
    auto lastSeen = std::make_shared<std::optional<int32_t>>(Today());
    return time->PerSecUpdateEvent().Connect([onTurn = std::move(onTurn), lastSeen] {
        const auto today = Today();
        // Any difference counts: a clock moved back, or a day that becomes unavailable, also calls
        // onTurn.
        if (today == *lastSeen) return;
        *lastSeen = today;
        // Called after the new day is stored, so one change gives one call.
        onTurn();
    });
}

TermText DateTerm(int32_t day) {
    const daily::CivilDate date = daily::DateOfDay(day);
    // The month is part of the term, the day and year are arguments: January 5, 2027 gives
    // "Daily/Date1" with 5 and 2027.
    return {"Daily/Date" + progression::IntText(date.Month),
            {progression::IntText(date.Day), progression::IntText(date.Year)}};
}

TermText MonthTerm(int32_t day) {
    const daily::CivilDate date = daily::DateOfDay(day);
    return {"Calendar/Month" + progression::IntText(date.Month), {progression::IntText(date.Year)}};
}

}  // namespace DailyPuzzleDay
