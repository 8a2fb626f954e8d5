// The look of the starter pack's popup: the pack's title on the ribbon, the saving badge, the four contents,
// the countdown, the price and the buy button.
#include "dialogs/DialogKit.h"
#include "dialogs/kit/LocalizedText.h"
#include "engine/Text.h"
#include "game/progression/OfferPopupLook.h"
#include "game/progression/StarterPackPopup.h"

namespace {
using namespace ui::kit;
namespace style = ui::style;

constexpr float PANEL_HEIGHT = 1010;
constexpr engine::Vec2 TILE_SIZE{255, 150};
constexpr engine::Color BADGE_COLOR = engine::Color::FromRgb(0xb84300);
}  // namespace

StarterPackPopup* StarterPackPopup::Build(engine::GameObject& root) {
    DialogFrame frame = BuildFrame(root, "Offer/StarterPack", PANEL_HEIGHT);
    engine::GameObject& panel = *frame.panel;
    auto& popup = root.AddComponent<StarterPackPopup>();
    // The title is the pack's own (with its number), so it is written by the popup, not by the term.
    if (frame.title) {
        if (auto* localized = frame.title->gameObject().GetComponent<LocalizedText>()) localized->SetEnabled(false);
        popup.titleText = frame.title;
    }

    const TextOptions caption = offerlook::AddLimitedTimeHeading(panel, 385);

    engine::GameObject& badge = AddWell(panel, "ProfitBadge", {0, 315}, {300, 76}, BADGE_COLOR);
    TextOptions badgeText;
    badgeText.fontSize = 40;
    badgeText.fontStyle = engine::FontStyle::Display;
    badgeText.color = style::WHITE;
    engine::Text& profit = AddLabel(badge, "Profit", "Offer/Profit", {0, 2}, {280, 60}, badgeText, {""});
    profit.wrap = false;
    popup.profitText = &profit;

    AddLabel(panel, "Contents", "Offer/Contents", {0, 238}, {520, 44}, caption);
    popup.hintsText = &offerlook::AddContentTile(panel, "Hints", "hint", "Reward/Hints", {-135, 135}, TILE_SIZE);
    popup.keysText = &offerlook::AddContentTile(panel, "Keys", "key", "Reward/Keys", {135, 135}, TILE_SIZE);
    popup.x2ExpaText =
        &offerlook::AddContentTile(panel, "X2Expa", "experience", "Reward/x2Expa", {-135, -27}, TILE_SIZE, true);
    popup.x2KeysText =
        &offerlook::AddContentTile(panel, "X2Keys", "key", "Reward/x2Tokens", {135, -27}, TILE_SIZE, true);

    engine::Ref<StarterPackPopup> self(&popup);
    popup.priceText = &offerlook::AddFoot(frame, popup, popup.countdown, -160, -385, [self] {
        if (StarterPackPopup* p = self.Get()) p->OnBuyClicked();
    });
    return &popup;
}
