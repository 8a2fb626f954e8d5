#pragma once
// The shop: the five hint packs with their hint counts and the store's prices. While the store cannot
// sell (not ready yet, or none on this platform) each pack says so in place of its buy button. Buying a
// pack starts the purchase and closes the shop; the offer manager then decides whether an offer follows.
#include <optional>
#include <vector>

#include "dialogs/SingleInstanceDialog.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class ShopDialog : public SingleInstanceDialog<ShopDialog> {
public:
    // Scene data: one text per hint pack, in pack order.
    std::vector<engine::Ref<engine::Text>> numHintTexts;
    std::vector<engine::Ref<engine::Text>> priceTexts;
    // Per pack: its buy button (with the price and tag) and the line shown instead while nothing sells.
    std::vector<engine::Ref<engine::GameObject>> buyParts;
    std::vector<engine::Ref<engine::GameObject>> unavailableLines;
    bool IsBuyStarted = false;

    void OnEnable() override;
    void OnDialogUpdate() override;
    bool ShowsStoreUnavailable() const { return _showsUnavailable.value_or(false); }
    // Bound to the pack buttons.
    void OnBuyProduct(int index);
    void Close() override;

    // Builds the dialog under its root canvas.
    static ShopDialog* Build(engine::GameObject& root);

private:
    void NotifyOffersShopClosed();
    void ShowStoreState();
    void FillPrices();
    std::optional<bool> _showsUnavailable;
};
