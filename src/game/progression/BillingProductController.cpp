/*
 * Lists the consumable products and pays out a bought one. The product id decides the path: hint
 * packs are added to the game directly, offers go through ApplyOfferReward, and an id that is
 * neither is only logged.
 */
#include "game/progression/BillingProductController.h"

#include "engine/Log.h"
#include "game/progression/GameManager.h"
#include "services/store/BillingHelper.h"

using namespace services;

std::vector<std::string> BillingProductController::GetAllConsumableProducts() {
    std::vector<std::string> products;
    for (auto id : BillingHelper::HINTS_PRODUCT_IDS) products.emplace_back(id);
    for (auto id : BillingHelper::OFFERS_PRODUCT_IDS) products.emplace_back(id);
    return products;
}

void BillingProductController::ApplyRewardToPlayer(const std::string& productId) {
    if (BillingHelper::IsHintsProduct(productId)) {
        if (GameManager* game = GameManager::Instance()) {
            // The hints are added before the event fires, so its listeners already find the new
            // count.
            game->IncHintsCount(BillingHelper::GetHintsCount(productId));
            game->FireHintsBuyedByPurchase();
        } else {
            engine::Log::Error("No game to add the hints of '" + productId + "' to");
        }
        return;
    }
    if (BillingHelper::IsOfferProduct(productId)) {
        // False also comes back when there is no offer manager.
        if (!ApplyOfferReward(productId)) engine::Log::Error("Offer not found with product id '" + productId + "'");
        return;
    }
    engine::Log::Error("Not valid product id '" + productId + "'");
}
