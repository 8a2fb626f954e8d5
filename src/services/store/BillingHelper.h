#pragma once
// The store's product ids and the hints each hint pack gives.
#include <array>
#include <string>
#include <string_view>

namespace services::BillingHelper {

inline constexpr std::array<std::string_view, 5> HINTS_PRODUCT_IDS = {"hints_1", "hints_2", "hints_3", "hints_4",
                                                                      "hints_5"};
inline constexpr std::array<std::string_view, 3> OFFERS_PRODUCT_IDS = {"starter_pack", "starter_pack2", "keys_offer"};
inline constexpr std::array<int, 5> HINTS_COUNTS = {20, 45, 100, 220, 500};

// Empty text (after "Not valid hint index '{0}'") outside 0 to 4.
std::string GetHintsProductId(int index);
// 0 (after "Not valid product id '…'") for an id that is no hint pack.
int GetHintsCount(std::string_view productId);
bool IsHintsProduct(std::string_view productId);
bool IsOfferProduct(std::string_view productId);

}  // namespace services::BillingHelper
