// The look of the gift box dialog: the closed box with its open button, then the keys it held.
#include <cmath>
#include <string>

#include "dialogs/DialogKit.h"
#include "dialogs/MyButton.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "game/progression/GiftDialog.h"
#include "rules/progression/DailyBonusRules.h"
#include "rules/save/DictionaryNumberText.h"

namespace {
using namespace ui::kit;

constexpr float PANEL_HEIGHT = 720;
// Equal to GiftDialog::OPEN_BOX_DELAY, so the closed box is swapped out just as the clip ends;
// change the two together.
constexpr float OPEN_CLIP_LENGTH = 1.0f;

// The box shakes harder and harder, then swells as it bursts open.
engine::AnimationClip OpenClip() {
    return {OPEN_CLIP_LENGTH, false, [](engine::GameObject& box, float t) {
                // k goes from 0 to 1 over the clip and scales the swing: at t = 0.5 the rotation
                // stays within 6 either way, at the end within 12.
                const float k = t / OPEN_CLIP_LENGTH;
                box.localRotation = 12.0f * k * std::sin(t * 40.0f);
                // The swell is held back to the last fifth of the clip: at k = 0.9 the scale is 1
                // + 0.1 * 1.5 = 1.15, and at k = 1 it is 1.3.
                const float swell = k > 0.8f ? 1.0f + (k - 0.8f) * 1.5f : 1.0f;
                box.localScale = {swell, swell, 1};
            }};
}

}  // namespace

GiftDialog* GiftDialog::Build(engine::GameObject& root) {
    DialogFrame frame = BuildFrame(root, "DailyGift/Title", PANEL_HEIGHT);
    engine::GameObject& panel = *frame.panel;
    auto& dialog = root.AddComponent<GiftDialog>();
    engine::Ref<GiftDialog> self(&dialog);

    engine::GameObject& before = engine::GameObject::Create("BeforeOpening", &panel);
    engine::GameObject& box = AddIcon(before, "Box", "gift", {0, 120}, 240);
    auto& animator = box.AddComponent<engine::Animator>();
    // Puts back the two values OpenClip changes, rotation and scale.
    animator.AddState("Idle", {0, false, [](engine::GameObject& o, float) {
                                   o.localRotation = 0;
                                   o.localScale = {1, 1, 1};
                               }});
    animator.AddState("Open", OpenClip());
    // "open" is the trigger that OnOkDialog sets and "Open" is the state it leads to; the spelling
    // must match in both places.
    animator.AddTrigger("open", "Open");
    animator.Play("Idle");
    AddLabel(before, "Hint", "DailyGift/OpenBox", {0, -70}, {520, 60});
    auto& open =
        AddButton<MyButton>(before, {.name = "OpenButton", .labelTerm = "DailyGift/Open", .position = {0, -230}});
    OnClick(open, [self] {
        if (GiftDialog* d = self.Get()) d->OnOkDialog();
    });

    engine::GameObject& after = engine::GameObject::Create("AfterOpening", &panel);
    // Uses the same constant that OpenBox adds to the chest, so the amount shown and the amount
    // paid stay equal.
    const std::string keys = NumberText::FormatInteger(progression::DAILY_BONUS_KEYS);
    AddIcon(after, "Opened", "chest_open", {0, 130}, 220);
    AddLabel(after, "Text", "DailyGift/Text", {0, -40}, {520, 100}, {}, {keys});
    auto& collect = AddButton<engine::Button>(
        after, {.name = "CollectButton", .labelTerm = "DailyGift/Collect", .position = {0, -230}});
    // Collecting only closes the dialog, because OpenBox has already added the keys when this view
    // appears.
    OnClick(collect, [self] {
        if (GiftDialog* d = self.Get()) d->Close();
    });
    after.SetActive(false);

    // OpenBox and OnOkDialog skip a reference that is null, so leaving one unset here would lose
    // its visual step while the keys are still paid.
    dialog.beforeOpening = &before;
    dialog.afterOpening = &after;
    dialog.boxAnimator = &animator;
    AddShowHideAnimation(dialog, frame);
    return &dialog;
}
