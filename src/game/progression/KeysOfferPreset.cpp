/*
 * Pays out a keys bundle by adding KeysCount to the chest before announcing the purchase.
 */
#include "game/progression/KeysOfferPreset.h"

#include "game/progression/GameManager.h"

void KeysOfferPreset::ApplyRewardToPlayer() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->Chest().AddTokens(KeysCount);
    game->FireTokensBought();
}
