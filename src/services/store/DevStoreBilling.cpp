/*
 * Holds at most one pending purchase, from BuyProduct until Deliver or Decline answers it. The
 * open overlay marks that state, so an answer without one is ignored.
 */
#include "services/store/DevStoreBilling.h"

namespace services {

void DevStoreBilling::FinishSetupProducts() {
    // Set before the event so that listeners already see a ready store.
    _isInitialized = true;
    Log("The development store is open: purchases are delivered after confirmation, nothing is charged");
    FireInitialized();
}

void DevStoreBilling::BuyProduct(const std::string& productId) {
    if (IsAsking()) {
        Log("A development purchase is already waiting for confirmation");
        return;
    }
    _pendingProductId = productId;
    _overlay = DevelopmentOverlay::Create("DevelopmentStore", "Development store", "Deliver " + productId + "?");
    DevelopmentOverlay::SetNote(_overlay, "Nothing is charged");
    DevelopmentOverlay::AddButton(_overlay, "DeliverButton", "Deliver", 0, [this] { Deliver(); });
    DevelopmentOverlay::AddButton(_overlay, "CancelButton", "Cancel", 1, [this] { Decline(); });
}

void DevStoreBilling::Deliver() {
    if (!IsAsking()) return;
    DevelopmentOverlay::Close(_overlay);
    // Moved into a local because listeners get a reference to it, and a purchase started from a
    // listener would overwrite _pendingProductId.
    const std::string productId = std::move(_pendingProductId);
    Log("Delivered '" + productId + "'");
    FirePurchaseSucceed(productId);
}

void DevStoreBilling::Decline() {
    if (!IsAsking()) return;
    DevelopmentOverlay::Close(_overlay);
    const std::string productId = std::move(_pendingProductId);
    FirePurchaseFailed(productId, CANCELLED_REASON);
}

}  // namespace services
