#include "services/store/PurchaseFailureTerms.h"

#include <array>

#include "services/store/BillingManager.h"

namespace services {

namespace PurchaseFailureTerms {
namespace {
// The store's failure names (StoreBilling reports them as they are) and the term of each.
constexpr std::array<std::string_view, 8> STORE_REASONS = {
    "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
    "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown",
};
}  // namespace

std::string TermFor(std::string_view reason) {
    if (reason == BillingManager::NOT_INITIALIZED_REASON) return "Store/Fail/NotReady";
    for (std::string_view known : STORE_REASONS)
        if (reason == known) return "Store/Fail/" + std::string(known);
    return UNKNOWN_TERM;
}

}  // namespace PurchaseFailureTerms

}  // namespace services
