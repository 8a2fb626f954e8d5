/*
 * Pays out a starter pack's contents and composes its displayed title.
 */
#include "game/progression/StarterPackPreset.h"

#include <fmt/format.h>

#include "game/progression/GameManager.h"
#include "services/localization/Localization.h"

using namespace services;

void StarterPackPreset::ApplyRewardToPlayer() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // All four amounts are credited before the first event fires, so a listener that reads the
    // balances sees the whole pack.
    game->IncHintsCount(HintsCount);
    game->Chest().AddTokens(KeysCount);
    game->Player().AddExpaX2(X2ExpaCount);
    game->Player().AddTokensX2(X2KeysCount);
    game->FireHintsBuyedByPurchase();
    game->FireTokensBought();
    game->FireX2ExpaBoughtEvent();
    game->FireX2TokensBoughtEvent();
}

std::string StarterPackPreset::GetTitle() const {
    std::string title = Localization::Localize(TitleKey);
    // Pack 1 shows the bare translated title; pack 2 adds its number, as in "Title 2".
    if (StarterPackNum >= 2) return fmt::format("{0} {1}", title, StarterPackNum);
    return title;
}
