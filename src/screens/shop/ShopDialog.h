#pragma once
// The shop: the five hint packs with their hint counts and the store's prices ("---" until the store
// is ready). Buying a pack starts the purchase and closes the shop; the offer manager then decides
// whether an offer follows.
#include <vector>

#include "dialogs/SingleInstanceDialog.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class DialogController;

class ShopDialog : public SingleInstanceDialog<ShopDialog> {
public:
    // Scene data: one text per hint pack, in pack order.
    std::vector<engine::Ref<engine::Text>> numHintTexts;
    std::vector<engine::Ref<engine::Text>> priceTexts;
    bool IsBuyStarted = false;

    void OnEnable() override;
    // Bound to the pack buttons.
    void OnBuyProduct(int index);
    void Close() override;

    // Builds the dialog under its root canvas.
    static ShopDialog* Build(engine::GameObject& root);

private:
    void NotifyOffersShopClosed();
};

void RegisterShopDialog(DialogController& controller);
