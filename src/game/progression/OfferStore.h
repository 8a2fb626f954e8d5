#pragma once
// What the offer popups ask of the store: the price text of a product and starting its purchase.
#include <string>

namespace OfferStore {

// The store's localized price, or "---" while the store cannot tell it.
std::string PriceText(const std::string& productId);
// Starts the purchase; the store credits the offer when the purchase succeeds.
void BuyProduct(const std::string& productId);

}  // namespace OfferStore
