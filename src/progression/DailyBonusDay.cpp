#include "progression/DailyBonusDay.h"

#include "progression/GameManager.h"
#include "progression/rules/DailyBonusRules.h"
#include "services/TimeManager.h"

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
