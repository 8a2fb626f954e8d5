// The look of the chest dialog: the open chest, the reward of its kind with its amount, the double-keys
// bonus mark, the description and the collect button.
#include "dialogs/DialogKit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/progression/AppearAnimation.h"
#include "game/progression/popups/ChestPopup.h"
#include "game/progression/popups/ChestRewardView.h"
#include "game/progression/popups/ProgressionDialogs.h"
#include "rules/progression/ChestRewardKinds.h"

namespace {
using namespace ui::kit;
namespace style = ui::style;

constexpr float PANEL_HEIGHT = 820;

// Builds the hidden-or-shown block for one reward kind: icon, optional "x2" badge, name and
// optional amount. A null amount means the kind has no number, and then no label is made;
// otherwise the new label is handed back through the pointer so that the caller can keep it.
engine::GameObject& BuildRewardKind(engine::GameObject& parent, const progression::ChestRewardKind& look,
                                    engine::Text** amount) {
    engine::GameObject& root = engine::GameObject::Create(look.NameTerm, &parent);
    root.size = {500, 230};
    AddIcon(root, "Icon", look.Icon, {0, 50}, 130);
    if (look.Booster) {
        engine::GameObject& badge = AddWell(root, "X2", {62, 98}, {84, 56}, engine::Color::FromRgb(0xb84300));
        AddPlainLabel(badge, "Text", "x2", {0, 2}, {80, 50}, Options(34, engine::FontStyle::Display, style::WHITE));
    }
    // The name is given as a term, while the badge and amount use plain labels because their text
    // is not a translation key.
    AddLabel(root, "Name", look.NameTerm, {0, -42}, {480, 44},
             Options(style::BODY_SIZE, engine::FontStyle::Display, style::INK));
    if (amount)
        *amount = &AddPlainLabel(root, "Amount", "0", {0, -92}, {300, 56},
                                 Options(50, engine::FontStyle::Display, engine::Color::FromRgb(0xb84300)));
    return root;
}
}  // namespace

// Creates the dialog's objects under root and hands the popup references to the parts it changes
// later. The texts here are placeholders; ChestPopup::Refresh fills in the drawn reward.
ChestPopup* BuildChestPopup(engine::GameObject& root) {
    using namespace engine;
    DialogFrame frame = BuildFrame(root, "Chest/Opened", PANEL_HEIGHT);
    GameObject& panel = *frame.panel;
    auto& popup = root.AddComponent<ChestPopup>();
    popup.rootTransform = &panel;

    AddIcon(panel, "Chest", "chest_open", {0, 250}, 170);

    GameObject& reward = GameObject::Create("Reward", &panel);
    reward.localPosition = {0, 30, 0};
    reward.size = {500, 230};
    // Sits on the same object as rewardRoot, which Refresh switches off and on, so the reward
    // grows from 0.6 of its size again.
    reward.AddComponent<AppearAnimation>().fromScale = 0.6f;
    auto& view = reward.AddComponent<ChestRewardView>();
    // Every kind gets its block up front, all in the same place, and is stored under its row so
    // that the view can find it by type.
    for (const progression::ChestRewardKind& kind : progression::CHEST_REWARD_KINDS) {
        // Reset on each pass, so a kind without an amount cannot inherit the label of the one
        // before.
        Text* amount = nullptr;
        view.roots[progression::ChestRewardRow(kind.Type)] =
            &BuildRewardKind(reward, kind, kind.HasAmount ? &amount : nullptr);
        // Just these three kinds keep an amount label, matching the cases where PayReward uses
        // RewardNum.
        if (kind.Type == ChestRewardType::Expa) view.expaAmount = amount;
        if (kind.Type == ChestRewardType::Score) view.scoreAmount = amount;
        if (kind.Type == ChestRewardType::Hints) view.hintsAmount = amount;
    }
    popup.rewardView = &view;
    popup.rewardRoot = &reward;

    GameObject& bonus = AddWell(panel, "X2Tokens", {0, -140}, {420, 64}, Color::FromRgb(0xffe8a3));
    AddIcon(bonus, "Key", "key", {-170, 0}, 48);
    AddLabel(bonus, "Text", "Reward/x2Tokens", {20, 0}, {330, 50},
             Options(style::SMALL_SIZE, engine::FontStyle::Bold, style::INK));
    // Refresh shows this mark only when the reward has HasX2Tokens.
    popup.x2TokensMark = &bonus;

    Text& description = AddPlainLabel(panel, "Description", "", {0, -222}, {520, 90},
                                      Options(style::SMALL_SIZE, engine::FontStyle::Body, style::INK_SOFT));
    // The description's length depends on the reward and the language, so it may run over several
    // lines within the 520 by 90 box.
    description.wrap = true;
    popup.descriptionText = &description;

    ButtonLook collect;
    collect.name = "Collect";
    collect.labelTerm = "Chest/Collect";
    collect.position = {0, -320};
    popup.collectButton = &AddButton<Button>(panel, collect);

    AddShowHideAnimation(popup, frame);
    return &popup;
}
