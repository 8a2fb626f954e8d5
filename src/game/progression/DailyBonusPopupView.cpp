// The look of the daily gift: a big gift with the keys it holds and the collect button.
#include <string>

#include "dialogs/DialogKit.h"
#include "engine/Button.h"
#include "engine/Pulse.h"
#include "engine/Text.h"
#include "game/progression/DailyBonusPopup.h"
#include "rules/progression/DailyBonusRules.h"
#include "rules/save/DictionaryNumberText.h"

namespace {
using namespace ui::kit;
namespace style = ui::style;

constexpr float PANEL_HEIGHT = 720;

}  // namespace

DailyBonusPopup* DailyBonusPopup::Build(engine::GameObject& root) {
    DialogFrame frame = BuildFrame(root, "DailyGift/Title", PANEL_HEIGHT);
    engine::GameObject& panel = *frame.panel;
    auto& popup = root.AddComponent<DailyBonusPopup>();

    engine::GameObject& gift = AddIcon(panel, "Gift", "gift", {0, 150}, 210);
    // The gift grows by 6% in width and height at the peak, with 0.8 per leg of the pulse.
    auto& pulse = gift.AddComponent<engine::Pulse>();
    pulse.peak = {1.06f, 1.06f, 1};
    pulse.legTime = 0.8f;

    // The same constant is paid in OnEnable, so the shown number and the payout change together.
    const std::string keys = NumberText::FormatInteger(progression::DAILY_BONUS_KEYS);
    TextOptions body;
    // The text comes from a localization term, with the number of keys passed in as its argument.
    AddLabel(panel, "Text", "DailyGift/Text", {0, -20}, {520, 100}, body, {keys});

    engine::GameObject& amount = AddWell(panel, "Keys", {0, -120}, {240, 84});
    AddIcon(amount, "Key", "key", {-60, 0}, 60);
    TextOptions big;
    big.fontSize = 48;
    big.fontStyle = engine::FontStyle::Display;
    // A plain label, because the text is put together here: 80 keys read "x80".
    AddPlainLabel(amount, "Amount", "x" + keys, {30, 2}, {140, 64}, big);

    auto& collect = AddButton<engine::Button>(
        panel, {.name = "CollectButton", .labelTerm = "DailyGift/Collect", .position = {0, -255}});
    // The click handler can outlive this function, so it captures a Ref by value and looks the
    // popup up at each click. If the popup is gone by then, the click does nothing.
    engine::Ref<DailyBonusPopup> self(&popup);
    OnClick(collect, [self] {
        if (DailyBonusPopup* p = self.Get()) p->Close();
    });
    AddShowHideAnimation(popup, frame);
    return &popup;
}
