// After the shop closes the offer manager may start an offer (a purchase started counts).
#include "progression/OfferManager.h"
#include "ui/dialogs/ShopDialog.h"

void ShopDialog::NotifyOffersShopClosed() {
    if (OfferManager* offers = OfferManager::Instance()) offers->OnShopClosed(IsBuyStarted);
}
