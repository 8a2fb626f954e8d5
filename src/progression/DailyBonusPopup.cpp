/*
 * Pays the daily keys when the popup is enabled, not when it closes, then stores the day and
 * saves. Closing pays nothing and only tells the game that the popup is done.
 */
#include "progression/DailyBonusPopup.h"

#include "progression/DailyBonusDay.h"
#include "progression/GameManager.h"
#include "progression/ServiceSlots.h"
#include "progression/rules/DailyBonusRules.h"

void DailyBonusPopup::OnEnable() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->Chest().AddTokens(progression::DAILY_BONUS_KEYS);
    DailyBonusDay::StoreToday();
    game->SaveGameToPreferences();
    ServiceSlots::PlayCompleteSound();
}

void DailyBonusPopup::Close() {
    Dialog::Close();
    if (GameManager* game = GameManager::Instance()) game->FireDailyBonusClosed();
}
