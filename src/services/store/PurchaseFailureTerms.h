#pragma once
// The translation term that tells the player why a purchase failed. The store and the billing manager
// report reasons as English names ("UserCancelled", "Billing is not initialized"); the player sees
// their translation, and a reason nobody foresaw reads as a generic failure rather than raw English.
#include <string>
#include <string_view>

namespace services::PurchaseFailureTerms {

inline constexpr const char* UNKNOWN_TERM = "Store/Fail/Unknown";

std::string TermFor(std::string_view reason);

}  // namespace services::PurchaseFailureTerms
