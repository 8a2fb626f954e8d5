/*
 * Builds the hint shop, fills in its amounts and prices, and starts purchases. Build creates one
 * row per product and stores its two labels in numHintTexts and priceTexts, which OnEnable fills
 * each time the dialog is enabled. A buy click leads to OnBuyProduct, which closes the shop, and
 * every Close tells the offer manager whether a purchase was started. The row index ties labels,
 * click and product id together.
 */
#include "ui/dialogs/ShopDialog.h"

#include <string>

#include "monetisation/BillingHelper.h"
#include "monetisation/BillingManager.h"
#include "ui/ButtonSound.h"
#include "ui/DialogController.h"
#include "ui/kit/DialogKit.h"

namespace {

constexpr float ROW_HEIGHT = 128;
constexpr float ROW_GAP = 14;
constexpr float ROW_WIDTH = 540;
// Room for five rows: 5 * 128 + 4 * 14 + 230 = 926. The number of rows built comes from
// HINTS_PRODUCT_IDS, so a change in that list's length needs a change here.
constexpr float PANEL_HEIGHT = 5 * ROW_HEIGHT + 4 * ROW_GAP + 230;
constexpr float BUY_BUTTON_WIDTH = 210;

}  // namespace

void ShopDialog::OnEnable() {
    // Cleared on every enable, so an earlier purchase is not reported again when the shop is next
    // closed.
    IsBuyStarted = false;
    for (size_t i = 0; i < numHintTexts.size(); ++i) {
        if (engine::Text* text = numHintTexts[i].Get())
            text->SetText(std::to_string(BillingHelper::GetHintsCount(BillingHelper::GetHintsProductId(static_cast<int>(i)))));
    }
    BillingManager* billing = BillingManager::Instance();
    for (size_t i = 0; i < priceTexts.size(); ++i) {
        engine::Text* text = priceTexts[i].Get();
        if (!text) continue;
        const std::string productId = BillingHelper::GetHintsProductId(static_cast<int>(i));
        // Without a billing manager the price reads "---" and the row stays in place.
        text->SetText(billing ? billing->GetProductLocalizedPriceString(productId) : "---");
    }
}

void ShopDialog::OnBuyProduct(int index) {
    // Must be set before Close, which passes the flag on to the offer manager. It records that
    // buying was started, not that it succeeded.
    IsBuyStarted = true;
    ui::PlayDefaultButtonSound();
    if (BillingManager* billing = BillingManager::Instance()) billing->BuyProduct(BillingHelper::GetHintsProductId(index));
    Close();
}

void ShopDialog::Close() {
    Dialog::Close();
    NotifyOffersShopClosed();
}

ShopDialog* ShopDialog::Build(engine::GameObject& root) {
    using namespace ui;
    kit::DialogFrame frame = kit::BuildFrame(root, "Shop/Title", PANEL_HEIGHT);
    auto& dialog = root.AddComponent<ShopDialog>();
    dialog.dialogType = DialogType::Shop;
    dialog.title = &frame.title->gameObject();
    kit::AddShowHideAnimation(dialog, frame);
    kit::AddCloseButton(frame, dialog);

    engine::GameObject& panel = *frame.panel;
    const float firstRowY = frame.Top() - 130 - ROW_HEIGHT / 2;
    engine::Ref<ShopDialog> self(&dialog);
    for (int i = 0; i < static_cast<int>(BillingHelper::HINTS_PRODUCT_IDS.size()); ++i) {
        const std::string n = std::to_string(i + 1);
        // Row centres lie 128 + 14 = 142 apart, going down: the third row is 284 below the first.
        const float y = firstRowY - static_cast<float>(i) * (ROW_HEIGHT + ROW_GAP);
        engine::GameObject& row = kit::AddWell(panel, "Pack" + n, {0, y}, {ROW_WIDTH, ROW_HEIGHT});
        kit::AddIcon(row, "HintIcon", "hint", {-ROW_WIDTH / 2 + 62, 0}, 76);

        kit::TextOptions countOptions;
        countOptions.fontSize = 46;
        countOptions.fontStyle = engine::FontStyle::Display;
        countOptions.align = engine::TextAlign::Left;
        engine::Text& count = kit::AddPlainLabel(row, "HintsCount", "", {-ROW_WIDTH / 2 + 230, 14}, {200, 60}, countOptions);
        kit::TextOptions wordOptions;
        wordOptions.fontSize = style::SMALL_SIZE;
        wordOptions.color = style::INK_SOFT;
        wordOptions.align = engine::TextAlign::Left;
        kit::AddLabel(row, "HintsWord", "Reward/Hints", {-ROW_WIDTH / 2 + 230, -30}, {200, 40}, wordOptions);

        // The x offset is 270 - 105 - 16 = 149 from the row's centre, which leaves 16 between the
        // button and the row's right edge.
        auto& buy = kit::AddButton<engine::Button>(
            row, {"BuyButton", "", {ROW_WIDTH / 2 - BUY_BUTTON_WIDTH / 2 - 16, 0}, kit::ButtonKind::Primary, BUY_BUTTON_WIDTH});
        kit::TextOptions priceOptions;
        priceOptions.fontSize = 34;
        priceOptions.fontStyle = engine::FontStyle::Display;
        priceOptions.color = style::WHITE;
        engine::Text& price = kit::AddPlainLabel(buy.gameObject(), "Price", "", {0, 4}, {BUY_BUTTON_WIDTH - 30, 60}, priceOptions);
        price.wrap = false;
        price.shadowColor = style::TEXT_SHADOW;

        // Both lists grow once per row in product order, because OnEnable uses the position in
        // them as the product index.
        dialog.numHintTexts.emplace_back(&count);
        dialog.priceTexts.emplace_back(&price);
        // The index is copied into the handler, and the dialog is looked up through its Ref at
        // click time, so a click without a dialog does nothing.
        kit::OnClick(buy, [self, i] {
            if (ShopDialog* shop = self.Get()) shop->OnBuyProduct(i);
        });
    }
    return &dialog;
}

void RegisterShopDialog(DialogController& controller) {
    controller.SetTemplate(DialogType::Shop, MakeDialogTemplate<ShopDialog>(&ShopDialog::Build));
}
