#include "game/progression/DailyBonusDay.h"

#include "game/progression/GameManager.h"
#include "rules/progression/DailyBonusRules.h"
#include "services/time/TimeManager.h"

namespace DailyBonusDay {

bool ClaimTodayIfDue() {
    GameManager* game = GameManager::Instance();
    TimeManager* time = TimeManager::Instance();
    if (!game || !time) return false;
    const int32_t today = progression::DayIndex(time->GetTimeSeconds());
    if (!progression::IsDailyGiftDue(game->DailyBonusDay(), today)) return false;
    // The day is stored before the gift pays, so leaving during the gift never pays it twice.
    game->SetDailyBonusDay(today);
    game->SaveGameToPreferences();
    return true;
}

}  // namespace DailyBonusDay
