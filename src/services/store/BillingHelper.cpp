/*
 * Looks up hint packs by position or product id and tells hint packs from offers. The id and count
 * arrays run in parallel, so entry i of both must describe the same pack.
 */
#include "services/store/BillingHelper.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"

namespace services {

namespace BillingHelper {

std::string GetHintsProductId(int index) {
    // The sign test comes first, so the cast to size_t below never sees a negative index.
    if (index < 0 || index >= static_cast<int>(HINTS_PRODUCT_IDS.size())) {
        engine::Log::Error(fmt::format("Not valid hint index '{0}'", index));
        return {};
    }
    return std::string(HINTS_PRODUCT_IDS[static_cast<size_t>(index)]);
}

int GetHintsCount(std::string_view productId) {
    // "hints_3" matches at i = 2 and gives HINTS_COUNTS[2], which is 100.
    for (size_t i = 0; i < HINTS_PRODUCT_IDS.size(); ++i)
        if (HINTS_PRODUCT_IDS[i] == productId) return HINTS_COUNTS[i];
    engine::Log::Error("Not valid product id '" + std::string(productId) + "'");
    return 0;
}

bool IsHintsProduct(std::string_view productId) {
    return std::find(HINTS_PRODUCT_IDS.begin(), HINTS_PRODUCT_IDS.end(), productId) != HINTS_PRODUCT_IDS.end();
}

bool IsOfferProduct(std::string_view productId) {
    return std::find(OFFERS_PRODUCT_IDS.begin(), OFFERS_PRODUCT_IDS.end(), productId) != OFFERS_PRODUCT_IDS.end();
}

}  // namespace BillingHelper

}  // namespace services
