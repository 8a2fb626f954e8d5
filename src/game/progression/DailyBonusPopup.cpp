/*
 * Ties the payout to the popup being enabled, not to the collect button.
 */
#include "game/progression/DailyBonusPopup.h"

#include "game/progression/GameManager.h"
#include "game/progression/ServiceSlots.h"
#include "rules/progression/DailyBonusRules.h"

void DailyBonusPopup::OnEnable() {
    GameManager* game = GameManager::Instance();
    // Without a game manager nothing is paid, saved or played.
    if (!game) return;
    game->Chest().AddTokens(progression::DAILY_BONUS_KEYS);
    game->SaveGameToPreferences();
    ServiceSlots::PlayCompleteSound();
}

void DailyBonusPopup::Close() {
    // Listeners hear of it after the base close has run.
    Dialog::Close();
    if (GameManager* game = GameManager::Instance()) game->FireDailyBonusClosed();
}
