// How an offer product is paid: through the offer manager's presets.
#include "game/progression/BillingProductController.h"

#include "game/progression/OfferManager.h"

// The first preset with this product id pays its reward and its offer type ends.
bool BillingProductController::ApplyOfferReward(const std::string& productId) {
    OfferManager* offers = OfferManager::Instance();
    OfferPresetPtr preset = offers ? offers->GetOfferPresetByProductId(productId) : nullptr;
    if (!preset) return false;
    preset->ApplyRewardToPlayer();
    offers->DeactivateOffer(preset->OfferType);
    return true;
}
