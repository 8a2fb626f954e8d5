/*
 * Builds the hint shop and keeps it in step with the store. Build lays out one row per product and
 * records its texts, buy parts and unavailable line in the dialog's lists; enabling the dialog
 * fills in counts and prices, and each dialog update checks whether the store can sell and swaps
 * the buy parts for the unavailable lines or back. A click on a pack marks the purchase as
 * started, passes it to billing and closes the shop, and closing hands that mark to the offer
 * manager.
 */
#include "screens/shop/ShopDialog.h"

#include <string>

#include "dialogs/ButtonSound.h"
#include "dialogs/DialogController.h"
#include "dialogs/DialogKit.h"
#include "engine/Image.h"
#include "game/progression/OfferStore.h"
#include "services/store/BillingHelper.h"
#include "services/store/BillingManager.h"

using namespace services;

namespace {

constexpr float ROW_HEIGHT = 128;
constexpr float ROW_GAP = 14;
constexpr float ROW_WIDTH = 540;
constexpr float FIRST_ROW_OFFSET = 84;  // below the panel's top edge: just clear of the ribbon
constexpr float BOTTOM_MARGIN = 60;
// Sized for exactly five rows and their four gaps: 84 + 640 + 56 + 60 = 840. Build takes its row
// count from the product list, so a change in the number of packs has to be made here too.
constexpr float PANEL_HEIGHT = FIRST_ROW_OFFSET + 5 * ROW_HEIGHT + 4 * ROW_GAP + BOTTOM_MARGIN;
constexpr float BUY_BUTTON_WIDTH = 210;
constexpr float BUY_BUTTON_HEIGHT = 88;
// A tagged pack's button sits lower, so the tag over it stays inside the pack's own row.
constexpr float TAGGED_BUTTON_Y = -12;
constexpr float TAG_HEIGHT = 34;
// The count and its word sit between the bulb and the buy button, left-aligned.
constexpr float TEXT_LEFT = -ROW_WIDTH / 2 + 130;
// What is left between the bulb and the button: 540 - 130 - 210 - 16 - 20 = 164. The text runs
// from x -140 to 24 and the button starts at 44, which keeps a gap of 20.
constexpr float TEXT_WIDTH = ROW_WIDTH - 130 - BUY_BUTTON_WIDTH - 16 - 20;

// A small tag on the packs players are steered to; none on the others.
const char* PackTagTerm(int index) {
    // The index counts from zero, so the third and fifth packs are tagged. Null makes Build leave
    // the button centred and add no tag.
    switch (index) {
        case 2: return "Shop/Popular";
        case 4: return "Shop/BestValue";
        default: return nullptr;
    }
}

// The pack's buy button; its face carries the store's price text, which is not a translated term.
engine::Button& AddBuyButton(engine::GameObject& row, float y, engine::Text*& price) {
    using namespace ui;
    engine::GameObject& o = engine::GameObject::Create("BuyButton", &row);
    // Centred at x 149, so the button spans 44 to 254 and stays 16 inside the row's right edge at
    // 270.
    o.localPosition = {ROW_WIDTH / 2 - BUY_BUTTON_WIDTH / 2 - 16, y, 0};
    o.size = {BUY_BUTTON_WIDTH, BUY_BUTTON_HEIGHT};
    auto& image = o.AddComponent<engine::Image>(sprites::Button(sprites::ButtonColor::Green));
    image.type = engine::Image::Type::Sliced;
    kit::TextOptions priceOptions;
    priceOptions.fontSize = 36;
    priceOptions.fontStyle = engine::FontStyle::Display;
    priceOptions.color = style::WHITE;
    // The label starts empty and goes back to the caller through price; FillPrices writes the text
    // later.
    price = &kit::AddPlainLabel(o, "Price", "", {0, 4}, {BUY_BUTTON_WIDTH - 30, 60}, priceOptions);
    price->wrap = false;
    price->shadowColor = style::TEXT_SHADOW;
    price->shadowOffset = {0, -3};
    return o.AddComponent<engine::Button>();
}

// What a pack shows in its buy button's place while the store cannot sell.
engine::GameObject& AddUnavailableLine(engine::GameObject& row) {
    using namespace ui;
    kit::TextOptions options;
    options.fontSize = style::SMALL_SIZE;
    options.fontStyle = engine::FontStyle::Bold;
    options.color = style::INK_SOFT;
    engine::Text& text =
        kit::AddLabel(row, "StoreUnavailable", "Shop/StoreUnavailable", {ROW_WIDTH / 2 - BUY_BUTTON_WIDTH / 2 - 16, 0},
                      {BUY_BUTTON_WIDTH, BUY_BUTTON_HEIGHT}, options);
    // One line: broken in two, its last word would stand alone.
    text.wrap = false;
    // Starts hidden; ShowStoreState switches it on if the store turns out unable to sell.
    text.gameObject().SetActive(false);
    return text.gameObject();
}

engine::GameObject* AddPackTag(engine::GameObject& row, const char* term) {
    using namespace ui;
    engine::GameObject& tag = engine::GameObject::Create("Tag", &row);
    // Centred at y 64 - 3 - 17 = 44, so the tag spans 27 to 61 in a row that ends at 64. The
    // lowered button reaches up to 32 and overlaps it by 5; a centred one would reach 44 and run
    // under most of the tag.
    tag.localPosition = {ROW_WIDTH / 2 - BUY_BUTTON_WIDTH / 2 - 16, ROW_HEIGHT / 2 - 3 - TAG_HEIGHT / 2, 0};
    tag.size = {BUY_BUTTON_WIDTH + 10, TAG_HEIGHT};
    // Dark enough an orange for its white words to stand out.
    auto& image = tag.AddComponent<engine::Image>(sprites::Pill(), engine::Color::FromRgb(0xb84300));
    image.type = engine::Image::Type::Sliced;
    image.slicedScale = 0.45f;
    // The tag overlaps the button's top edge, so it must not catch clicks meant for the button.
    image.raycastTarget = false;
    kit::TextOptions options;
    options.fontSize = 24;
    options.fontStyle = engine::FontStyle::Bold;
    options.color = style::WHITE;
    engine::Text& text = kit::AddLabel(tag, "Label", term, {0, 1}, {BUY_BUTTON_WIDTH - 10, TAG_HEIGHT - 4}, options);
    text.wrap = false;
    return &tag;
}

}  // namespace

void ShopDialog::OnEnable() {
    // Clears the mark from an earlier opening; otherwise closing without buying would report a
    // purchase.
    IsBuyStarted = false;
    for (size_t i = 0; i < numHintTexts.size(); ++i) {
        if (engine::Text* text = numHintTexts[i].Get())
            text->SetText(
                std::to_string(BillingHelper::GetHintsCount(BillingHelper::GetHintsProductId(static_cast<int>(i)))));
    }
    FillPrices();
    // An empty state equals neither true nor false, so the next call cannot return early and sets
    // every part's visibility afresh.
    _showsUnavailable.reset();
    ShowStoreState();
}

void ShopDialog::OnDialogUpdate() { ShowStoreState(); }

// A store may become ready while the shop is open (the mobile stores answer late).
void ShopDialog::ShowStoreState() {
    // No billing manager at all counts as a store that cannot sell.
    BillingManager* billing = BillingManager::Instance();
    const bool unavailable = !billing || !billing->CanSell();
    // Runs on every dialog update, so it stops here unless the state has changed.
    if (_showsUnavailable == unavailable) return;
    // Must be worked out before the new state is stored. It is true only for a change from
    // unavailable to available; on the first pass after OnEnable it stays false, because the
    // prices have just been filled.
    const bool becameReady = _showsUnavailable.has_value() && !unavailable;
    _showsUnavailable = unavailable;
    for (auto& part : buyParts)
        if (engine::GameObject* o = part.Get()) o->SetActive(!unavailable);
    for (auto& line : unavailableLines)
        if (engine::GameObject* o = line.Get()) o->SetActive(unavailable);
    if (becameReady) FillPrices();
}

// The position in priceTexts is the product index, so the list has to stay in pack order.
void ShopDialog::FillPrices() {
    for (size_t i = 0; i < priceTexts.size(); ++i)
        if (engine::Text* text = priceTexts[i].Get())
            text->SetText(OfferStore::PriceText(BillingHelper::GetHintsProductId(static_cast<int>(i))));
}

void ShopDialog::OnBuyProduct(int index) {
    // Set before Close, which passes the flag on to the offer manager.
    IsBuyStarted = true;
    ui::PlayDefaultButtonSound();
    if (BillingManager* billing = BillingManager::Instance())
        billing->BuyProduct(BillingHelper::GetHintsProductId(index));
    Close();
}

void ShopDialog::Close() {
    // The shop closes first, so an offer that follows does not meet a shop still waiting to be
    // closed.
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
    // Rows are placed by their centres: the first lies 84 + 64 = 148 below the top and each next
    // one 142 lower. The fifth is centred at 716 and ends at 780, which leaves the bottom margin
    // of 60.
    const float firstRowY = frame.Top() - FIRST_ROW_OFFSET - ROW_HEIGHT / 2;
    // The click handlers hold this Ref instead of a plain pointer, so a click that comes after the
    // dialog is gone does nothing.
    engine::Ref<ShopDialog> self(&dialog);
    for (int i = 0; i < static_cast<int>(BillingHelper::HINTS_PRODUCT_IDS.size()); ++i) {
        const std::string n = std::to_string(i + 1);
        const float y = firstRowY - static_cast<float>(i) * (ROW_HEIGHT + ROW_GAP);
        engine::GameObject& row = kit::AddWell(panel, "Pack" + n, {0, y}, {ROW_WIDTH, ROW_HEIGHT});
        // Bigger packs show a bigger bulb.
        kit::AddIcon(row, "HintIcon", "hint", {-ROW_WIDTH / 2 + 62, 0}, 68.0f + 4.0f * static_cast<float>(i));

        kit::TextOptions countOptions;
        countOptions.fontSize = 46;
        countOptions.fontStyle = engine::FontStyle::Display;
        countOptions.align = engine::TextAlign::Left;
        engine::Text& count =
            kit::AddPlainLabel(row, "HintsCount", "", {TEXT_LEFT + TEXT_WIDTH / 2, 14}, {TEXT_WIDTH, 60}, countOptions);
        kit::TextOptions wordOptions;
        wordOptions.fontSize = style::SMALL_SIZE;
        wordOptions.color = style::INK_SOFT;
        wordOptions.align = engine::TextAlign::Left;
        kit::AddLabel(row, "HintsWord", "Reward/Hints", {TEXT_LEFT + TEXT_WIDTH / 2, -30}, {TEXT_WIDTH, 40},
                      wordOptions);

        engine::Text* price = nullptr;
        const char* tag = PackTagTerm(i);
        engine::Button& buy = AddBuyButton(row, tag ? TAGGED_BUTTON_Y : 0.0f, price);
        // A tagged pack adds two entries, its button and its tag, so buyParts cannot be indexed by
        // pack: five packs with two tags give seven entries.
        dialog.buyParts.emplace_back(&buy.gameObject());
        if (tag) dialog.buyParts.emplace_back(AddPackTag(row, tag));
        dialog.unavailableLines.emplace_back(&AddUnavailableLine(row));

        // Both lists grow by one per row, which keeps their positions equal to the product index
        // that OnEnable and FillPrices rely on.
        dialog.numHintTexts.emplace_back(&count);
        dialog.priceTexts.emplace_back(price);
        kit::OnClick(buy, [self, i] {
            if (ShopDialog* shop = self.Get()) shop->OnBuyProduct(i);
        });
    }
    return &dialog;
}
