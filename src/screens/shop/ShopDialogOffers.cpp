// After the shop closes the offer manager may start an offer (a purchase started counts).
#include "game/progression/OfferManager.h"
#include "screens/shop/ShopDialog.h"

void ShopDialog::NotifyOffersShopClosed() {
    if (OfferManager* offers = OfferManager::Instance()) offers->OnShopClosed(IsBuyStarted);
}
