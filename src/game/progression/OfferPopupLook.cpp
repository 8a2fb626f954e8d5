/*
 * Builds the pieces the offer popups have in common and wires them to the popup that owns them.
 * Labels start with placeholder text: the amount and price labels are returned for the caller to
 * fill, while the timer label is handed to the countdown, which writes it on its next refresh.
 * AddFoot joins the countdown row, price, buy button, close button and animation into one step.
 */
#include "game/progression/OfferPopupLook.h"

#include "dialogs/DialogKit.h"
#include "dialogs/MyButton.h"
#include "engine/Text.h"
#include "game/progression/OfferPopupCountdown.h"

namespace offerlook {
namespace {
using namespace ui::kit;
namespace style = ui::style;

constexpr engine::Color BADGE_COLOR = engine::Color::FromRgb(0x9c3900);
constexpr engine::Color TILE_COLOR = engine::Color::FromRgb(0xf3e3c6);

}  // namespace

// The tile's parts are placed from its centre and scale with its height. For a 300 by 200 tile the
// icon is 92 wide and spans x -128 to -36, and the amount box spans -28 to 140, so the two never
// touch.
engine::Text& AddContentTile(engine::GameObject& parent, const std::string& name, const char* icon,
                             const std::string& captionTerm, engine::Vec2 position, engine::Vec2 size, bool doubled) {
    engine::GameObject& tile = AddWell(parent, name, position, size, TILE_COLOR);
    const float iconSize = size.y * 0.46f;
    AddIcon(tile, "Icon", icon, {-size.x / 2 + 22 + iconSize / 2, 14}, iconSize);
    // The mark sits over the icon's upper right corner, and its pale shadow keeps it readable
    // where it covers the icon.
    if (doubled) {
        engine::Text& mark =
            AddPlainLabel(tile, "Double", "x2", {-size.x / 2 + 22 + iconSize * 0.9f, 14 - iconSize * 0.35f}, {60, 34},
                          Options(26, engine::FontStyle::Display, BADGE_COLOR));
        mark.shadowColor = {1, 1, 1, 0.8f};
        mark.shadowOffset = {0, -2};
    }
    engine::Text& amount = AddPlainLabel(tile, "Amount", "x0", {iconSize / 2 + 10, 14}, {size.x - iconSize - 40, 60},
                                         Options(44, engine::FontStyle::Display, style::INK));
    AddLabel(tile, "Caption", captionTerm, {0, -size.y / 2 + 26}, {size.x - 20, 32},
             Options(22, engine::FontStyle::Bold, style::INK_SOFT));
    // Reads "x0" until the caller writes the real amount.
    return amount;
}

void AddCountdownRow(engine::GameObject& parent, float y, OfferPopupCountdown& countdown) {
    // The caption ends and the time begins at the same gap, however long the caption is in the language.
    engine::GameObject& row = AddWell(parent, "Countdown", {0, y}, {460, 72}, engine::Color::FromRgb(0x1d3557, 0.12f));
    AddIcon(row, "Clock", "clock", {-196, 0}, 48);
    AddLabel(row, "EndsIn", "Offer/EndsIn", {-70, 0}, {190, 44},
             Options(28, engine::FontStyle::Bold, style::INK, engine::TextAlign::Right));
    // The countdown keeps this label and writes to it from Refresh, so "00" is seen only until the
    // first one. The caption box ends at x 25 and this box starts at 38, with the texts aligned
    // towards each other.
    countdown.label = &AddPlainLabel(row, "Timer", "00", {128, 0}, {180, 56},
                                     Options(40, engine::FontStyle::Display, style::INK, engine::TextAlign::Left));
}

// The price stands 95 units above the button's centre and shows "---" until the popup writes the
// store's text.
engine::Text& AddPriceAndBuyButton(engine::GameObject& parent, float y, std::function<void()> onBuy) {
    engine::Text& price = AddPlainLabel(parent, "Price", "---", {0, y + 95}, {360, 60},
                                        Options(48, engine::FontStyle::Display, style::INK));
    auto& buy = AddButton<MyButton>(
        parent, {.name = "BuyButton", .labelTerm = "Offer/Buy", .position = {0, y}, .icon = "shop"});
    OnClick(buy, std::move(onBuy));
    return price;
}

// Returns the text options it used, so that a caller can give further lines the same look.
TextOptions AddLimitedTimeHeading(engine::GameObject& panel, float y) {
    TextOptions caption;
    caption.fontSize = style::SMALL_SIZE;
    caption.fontStyle = engine::FontStyle::Bold;
    caption.color = style::INK_SOFT;
    AddLabel(panel, "LimitedTime", "Offer/LimitedTime", {0, y}, {520, 40}, caption);
    return caption;
}

// The frame's panel must exist already, as it is dereferenced here. The returned price label is
// still unfilled.
engine::Text& AddFoot(const DialogFrame& frame, Dialog& popup, OfferPopupCountdown& countdown, float countdownY,
                      float buyY, std::function<void()> onBuy) {
    AddCountdownRow(*frame.panel, countdownY, countdown);
    engine::Text& price = AddPriceAndBuyButton(*frame.panel, buyY, std::move(onBuy));
    AddCloseButton(frame, popup);
    AddShowHideAnimation(popup, frame);
    return price;
}

}  // namespace offerlook
