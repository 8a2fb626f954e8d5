/*
 * Decides whether the daily gift is due by comparing the day stored in the game manager with the
 * time manager's current day, and moves the stored day on. The comparisons themselves are left to
 * the daily bonus rules.
 */
#include "game/progression/DailyBonusDay.h"

#include "engine/Log.h"
#include "game/progression/GameManager.h"
#include "rules/progression/DailyBonusRules.h"
#include "rules/save/DictionaryNumberText.h"
#include "services/time/TimeManager.h"

using namespace services;

namespace DailyBonusDay {
namespace {
// Answers false without a time manager and leaves the argument untouched, so callers must check
// the result before using the day.
bool Today(int32_t& today) {
    TimeManager* time = TimeManager::Instance();
    if (!time) return false;
    today = progression::DayIndex(time->GetTimeSeconds());
    return true;
}
}  // namespace

bool IsGiftDueToday() {
    GameManager* game = GameManager::Instance();
    int32_t today = 0;
    if (!game || !Today(today)) return false;
    // This only explains the case in the log; the decision is made by the rule below.
    if (progression::IsStoredDayFromAClockAhead(game->DailyBonusDay(), today))
        engine::Log::Warning("The daily gift was last given on day " + NumberText::FormatInteger(game->DailyBonusDay()) +
                             ", after today (" + NumberText::FormatInteger(today) + "): that clock was wrong, the gift is due");
    return progression::IsDailyGiftDue(game->DailyBonusDay(), today);
}

// Without a game or a time manager the stored day stays as it is. No save is requested here.
void StoreToday() {
    GameManager* game = GameManager::Instance();
    int32_t today = 0;
    // A clock set back never moves the stored day back: the gift waits until the clock passes it again.
    if (game && Today(today)) game->SetDailyBonusDay(progression::DayToStore(game->DailyBonusDay(), today));
}

}  // namespace DailyBonusDay
