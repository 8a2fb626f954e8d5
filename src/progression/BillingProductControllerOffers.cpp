// How an offer product is paid: through the offer manager's presets.
#include "progression/BillingProductController.h"

// OfferManager: the first preset with this product id pays its reward and its offer type ends.
// Without the offer manager no preset is known.
bool BillingProductController::ApplyOfferReward(const std::string&) { return false; }
