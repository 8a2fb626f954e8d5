#include "game/progression/DailyBonusDay.h"

#include "game/progression/GameManager.h"
#include "rules/progression/DailyBonusRules.h"
#include "services/time/TimeManager.h"

namespace DailyBonusDay {
namespace {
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
    return game && Today(today) && progression::IsDailyGiftDue(game->DailyBonusDay(), today);
}

void StoreToday() {
    GameManager* game = GameManager::Instance();
    int32_t today = 0;
    // A clock set back never moves the stored day back: the gift waits until the clock passes it again.
    if (game && Today(today) && today > game->DailyBonusDay()) game->SetDailyBonusDay(today);
}

}  // namespace DailyBonusDay
