/*
 * Passes the popups' requests to the billing manager and copes with there being none: a price then
 * reads as the placeholder, and a purchase is logged as an error and not started.
 */
#include "game/progression/OfferStore.h"

#include "engine/Log.h"
#include "services/store/BillingManager.h"

using namespace services;

namespace OfferStore {
namespace {
// What the store shows for a price it cannot tell.
constexpr const char* PRICE_NOT_FOUND_TEXT = "---";
}  // namespace

std::string PriceText(const std::string& productId) {
    BillingManager* billing = BillingManager::Instance();
    return billing ? billing->GetProductLocalizedPriceString(productId) : PRICE_NOT_FOUND_TEXT;
}

void BuyProduct(const std::string& productId) {
    if (BillingManager* billing = BillingManager::Instance())
        billing->BuyProduct(productId);
    else
        engine::Log::Error("No store to buy '" + productId + "' from");
}

}  // namespace OfferStore
