/*
 * Builds the chest button and keeps it in step with the player's chest. Create makes a locked and
 * an unlocked half and hands their parts to the view; Refresh then reads the chest from the game
 * manager and shows one half. Closed popups and bought tokens arrive as events and refresh with
 * sparks, while a press goes through OpenChest and refreshes without them. The pulse state is
 * remembered between refreshes, so only a change reaches the icon.
 */
#include "game/progression/ChestBottomView.h"

#include "dialogs/kit/LocalizedText.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Pulse.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/ProgressionUi.h"
#include "game/progression/ServiceSlots.h"
#include "game/progression/SparksEffect.h"
#include "rules/progression/KeyRules.h"
#include "rules/progression/NumberText.h"

namespace {
constexpr const char* LOCKED_UNTIL_TERM = "Common/LockedUntilLevel";
}

namespace {
// The icon grows to 112% in width and height at the peak; its depth scale stays 1.
constexpr float PULSE_SCALE = 1.12f;
constexpr float PULSE_TIME = 0.45f;
}  // namespace

ChestBottomView& ChestBottomView::Create(engine::GameObject& parent, engine::Vec3 position) {
    using namespace ProgressionUi;
    // Held until the function returns, so the view wakes with its references filled in: Awake
    // connects the click only when button is already set.
    engine::Runtime::BuildBatch batch;
    engine::GameObject& root = Node(parent, "ChestBottomView", {300, 150}, position);
    // Alpha 0 keeps the image unseen while it still gives the button its 300 by 150 area.
    auto& background = root.AddComponent<engine::Image>(
        engine::SpriteLibrary::Instance().Get("art/ui/button_round.svg"), engine::Color{1, 1, 1, 0.0f});
    background.raycastTarget = true;  // the whole panel is the button
    auto& view = root.AddComponent<ChestBottomView>();
    view.button = &root.AddComponent<engine::Button>();

    engine::GameObject& unlocked = Node(root, "Unlocked", {300, 150});
    auto& chest = AddImage(unlocked, "ChestIcon", "art/icons/chest.svg", {110, 110}, {-90, 10, 0});
    view.chestIcon = &chest.gameObject();
    // A child of the chest icon, so the count badge scales along with it when the icon pulses.
    engine::GameObject& count = Node(chest.gameObject(), "ChestsCount", {48, 48}, {40, 40, 0});
    count.AddComponent<engine::Image>(engine::SpriteLibrary::Instance().Get("art/ui/button_orange.svg")).raycastTarget =
        false;
    view.chestsCountRoot = &count;
    view.chestsCountText = &AddText(count, "Text", "0", 30, {44, 44});
    view.progressBar = &AddProgressBar(unlocked, "Progress", {170, 30}, {55, -10, 0});
    AddImage(unlocked, "Key", "art/icons/key.svg", {44, 44}, {-45, -10, 0});
    // Same size and position as the bar, so the text lies on top of it.
    view.progressText = &AddText(unlocked, "ProgressText", "0 / 100", 26, {170, 30}, {55, -10, 0});
    view.unlockedContent = &unlocked;

    engine::GameObject& locked = Node(root, "Locked", {300, 150});
    // This grey icon is not stored in chestIcon, so the pulse never touches it.
    AddImage(locked, "ChestIcon", "art/icons/chest.svg", {110, 110}, {-90, 10, 0}).color =
        engine::Color{0.5f, 0.5f, 0.5f, 1};
    AddImage(locked, "Lock", "art/icons/lock.svg", {56, 56}, {-90, 0, 0});
    // What opens the chest, in words: a bare number on a lock tells a new player nothing.
    // Two lines if the language needs them, rather than one line too small to read.
    view.unlockLevelText = &AddText(locked, "UnlockLevel", "", 30, {180, 80}, {60, 0, 0});
    view.unlockLevelText->wrap = true;
    // The term has no level yet; Refresh sets it again with the chest's unlock level as its
    // argument.
    view.unlockLevelText->gameObject().AddComponent<LocalizedText>().term = LOCKED_UNTIL_TERM;
    view.lockedContent = &locked;

    view.sparksTemplate = &SparksEffect::Create;
    return view;
}

void ChestBottomView::Awake() {
    // Bound to the object's life rather than to being enabled, so it is connected once and not at
    // every enable.
    if (button) UntilDestroyed(button->onClick.Connect(this, &ChestBottomView::OpenChest));
}

void ChestBottomView::OnEnable() {
    UntilDisabled(GameManager::WinPopupClosedEvent.Connect(this, &ChestBottomView::RefreshWithSparks));
    UntilDisabled(GameManager::DailyBonusClosedEvent.Connect(this, &ChestBottomView::RefreshWithSparks));
    UntilDisabled(GameManager::TokensBoughtEvent.Connect(this, &ChestBottomView::RefreshWithSparks));
    // Refresh does nothing without a game manager, so the first fill is tied to the end of the
    // game's start.
    UntilDisabled(GameManager::SetPostStartGameCallback(this, &ChestBottomView::Refresh));
}

// Also clears the remembered state. Otherwise a Refresh after the next enable would find nothing
// changed and leave the pulse as it was.
void ChestBottomView::OnDisable() { SetPulsing(false); }

void ChestBottomView::Refresh() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    ::Chest& chest = game->Chest();
    const bool unlocked = chest.IsChestUnlocked();
    if (lockedContent) lockedContent->SetActive(!unlocked);
    if (unlockedContent) unlockedContent->SetActive(unlocked);
    // Count, progress, pulse and tip apply to an unlocked chest only, so a locked one stops here.
    if (!unlocked) {
        if (unlockLevelText)
            if (auto* label = unlockLevelText->gameObject().GetComponent<LocalizedText>())
                label->SetTerm(LOCKED_UNTIL_TERM, {progression::IntText(chest.UnlockLevel())});
        return;
    }
    const progression::ChestProgress progress = progression::ChestProgressFor(chest.Tokens());
    if (chestsCountRoot) chestsCountRoot->SetActive(progress.ChestsVisible);
    if (chestsCountText) chestsCountText->SetText(progression::IntText(progress.Chests));
    if (progressText) progressText->SetText(progress.Text);
    if (progressBar) progressBar->fillAmount = progress.Fill;
    SetPulsing(progress.Pulsing);
    // Until the first chest is opened, its first chance to open comes with a word (once a run).
    if (!chest.firstChestTipShown && chest.CanOpenChest() && chest.OpenedChestsCount() == 0) {
        // The flag sits on the chest, not on this view, so a second view of the same chest does
        // not repeat the tip.
        chest.firstChestTipShown = true;
        ServiceSlots::ShowTip("Tutorial/FirstChest");
    }
}

void ChestBottomView::RefreshWithSparks() {
    Refresh();
    if (progressBar && sparksTemplate)
        StartRoutine(GameManager::SparksRoutine(sparksTemplate, progressBar->gameObject().WorldPosition()));
}

void ChestBottomView::OpenChest() {
    GameManager* game = GameManager::Instance();
    if (game && game->Chest().CanOpenChest()) {
        game->Chest().OpenChest();
        // The opened chest changes what the button shows, and the plain refresh brings no sparks.
        Refresh();
    }
    ServiceSlots::PlayButtonSound();
}

void ChestBottomView::SetPulsing(bool pulsing) {
    // Refresh calls this each time it shows an unlocked chest; returning here keeps a running
    // pulse from being set again.
    if (pulsing == _pulsing) return;
    // Stored before the icon is looked up, so IsPulsing answers correctly even for a view without
    // an icon.
    _pulsing = pulsing;
    engine::GameObject* icon = chestIcon.Get();
    if (!icon) return;
    // It breathes a few times when a chest can be opened and again at each press, then rests.
    auto* pulse = icon->GetComponent<engine::Pulse>();
    if (!pulse) {
        // A pulse that was never created needs no stopping, so none is added just to be disabled.
        if (!pulsing) return;
        engine::Runtime::BuildBatch batch;  // it wakes with its own breath
        pulse = &icon->AddComponent<engine::Pulse>();
        pulse->peak = {PULSE_SCALE, PULSE_SCALE, 1};
        pulse->legTime = PULSE_TIME;
    }
    pulse->SetEnabled(pulsing);
}
