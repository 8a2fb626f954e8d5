// After the shop closes the offer manager may start an offer (a purchase started counts).
#include "ui/dialogs/ShopDialog.h"

// OfferManager.OnShopClosed(IsBuyStarted) joins here; without the offer manager no offer follows.
void ShopDialog::NotifyOffersShopClosed() {}
