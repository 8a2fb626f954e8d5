// The look of the keys offer's popup: a chest of keys with the amount, the countdown, the price and the buy
// button.
#include "dialogs/DialogKit.h"
#include "engine/Text.h"
#include "game/progression/KeysOfferPopup.h"
#include "game/progression/OfferPopupLook.h"

namespace {
using namespace ui::kit;
namespace style = ui::style;

constexpr float PANEL_HEIGHT = 860;
}  // namespace

KeysOfferPopup* KeysOfferPopup::Build(engine::GameObject& root) {
    DialogFrame frame = BuildFrame(root, "Offer/KeysOffer", PANEL_HEIGHT);
    engine::GameObject& panel = *frame.panel;
    auto& popup = root.AddComponent<KeysOfferPopup>();

    TextOptions caption;
    caption.fontSize = style::SMALL_SIZE;
    caption.fontStyle = engine::FontStyle::Bold;
    caption.color = style::INK_SOFT;
    // The caption options are copied for the smaller label further down, so a change to their
    // weight or colour shows in both.
    AddLabel(panel, "LimitedTime", "Offer/LimitedTime", {0, 310}, {520, 40}, caption);

    engine::GameObject& well = AddWell(panel, "KeysWell", {0, 150}, {420, 230}, engine::Color::FromRgb(0xf3e3c6));
    AddIcon(well, "Chest", "chest", {-95, 10}, 150);
    AddIcon(well, "Key", "key", {-20, -50}, 80);
    TextOptions amount;
    amount.fontSize = 72;
    amount.fontStyle = engine::FontStyle::Display;
    amount.color = style::INK;
    // "x0" is only a placeholder: Refresh replaces it with the preset's amount, so a KeysCount of
    // 500 reads "x500".
    popup.keysText = &AddPlainLabel(well, "Amount", "x0", {100, 10}, {200, 100}, amount);
    TextOptions small = caption;
    small.fontSize = 24;
    AddLabel(well, "Caption", "Reward/Keys", {100, -60}, {200, 36}, small);

    // Passes the popup's own countdown member, so the row built here belongs to the countdown that
    // the popup refreshes.
    offerlook::AddCountdownRow(panel, -40, popup.countdown);
    engine::Ref<KeysOfferPopup> self(&popup);
    // The returned label is kept because Refresh writes the store's price into it. The click goes
    // through the Ref, so it does nothing once Get() gives null.
    popup.priceText = &offerlook::AddPriceAndBuyButton(panel, -300, [self] {
        if (KeysOfferPopup* p = self.Get()) p->OnBuyClicked();
    });

    AddCloseButton(frame, popup);
    AddShowHideAnimation(popup, frame);
    return &popup;
}
