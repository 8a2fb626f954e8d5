/*
 * Shows the player's hint count and throws sparks at the hint icon when hints are added. Chest
 * rewards refresh the panel at once, while both kinds of purchase store an action that the next
 * Update runs. Either way the number is read anew from GameManager, so the hints must be credited
 * before the refresh runs.
 */
#include "screens/panels/HintsAddPanel.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/SparksEffect.h"
#include "rules/progression/NumberText.h"
#include "screens/scenes/MenuLook.h"

HintsAddPanel& HintsAddPanel::Create(engine::GameObject& parent, engine::Vec2 position) {
    using namespace menulook;
    engine::Runtime::BuildBatch batch;
    engine::GameObject& root = Pill(parent, "HintsAddPanel", position, {170, 84});
    auto& panel = root.AddComponent<HintsAddPanel>();
    panel._hintIcon = &Picture(root, "HintIcon", Art("icons/hint.svg"), {-44, 4}, {76, 76});
    engine::GameObject& count = Label(root, "Count", {34, 0}, {80, 56}, 40, engine::FontStyle::Display);
    panel._hintsText = count.GetComponent<engine::Text>();
    panel._sparksTemplate = &SparksEffect::Create;
    return panel;
}

// Fills in the first number without sparks, as nothing has been gained yet.
void HintsAddPanel::Start() { RefreshCount(); }

void HintsAddPanel::OnEnable() {
    GameManager::ChestOpenedEvent.Subscribe(this, &HintsAddPanel::OnChestOpened);
    GameManager::HintsBuyedByPurchaseEvent.Subscribe(this, &HintsAddPanel::OnHintsBuyedByPurchase);
    GameManager::HintsBuyedByAdEvent.Subscribe(this, &HintsAddPanel::OnHintsBuyedByAd);
}

// Ends the subscriptions but leaves a stored action in place, so it waits for the next Update.
void HintsAddPanel::OnDisable() {
    GameManager::ChestOpenedEvent.Unsubscribe(this, &HintsAddPanel::OnChestOpened);
    GameManager::HintsBuyedByPurchaseEvent.Unsubscribe(this, &HintsAddPanel::OnHintsBuyedByPurchase);
    GameManager::HintsBuyedByAdEvent.Unsubscribe(this, &HintsAddPanel::OnHintsBuyedByAd);
}

void HintsAddPanel::Update() {
    if (!_actionForUpdate) return;
    // The action is taken out and the member cleared before the call, so it runs once, and a new
    // action stored during the call is not wiped. The explicit nullptr is needed because a
    // moved-from std::function may still hold something.
    auto action = std::move(_actionForUpdate);
    _actionForUpdate = nullptr;
    action();
}

void HintsAddPanel::RefreshCount() {
    // Without a GameManager or a text the old number stays.
    if (auto* game = GameManager::Instance(); game && _hintsText)
        _hintsText->SetText(progression::IntText(game->HintsCount()));
}

void HintsAddPanel::RefreshWithSparks() {
    RefreshCount();
    // The count is refreshed even when the template or the icon is missing; only the sparks are
    // left out.
    if (_sparksTemplate && _hintIcon)
        StartRoutine(GameManager::SparksRoutine(_sparksTemplate, _hintIcon->WorldPosition()));
}

void HintsAddPanel::OnChestOpened(const ChestReward& chestReward) {
    // Other chest rewards do not change the hint count, so they cause no sparks here.
    if (chestReward.RewardType == ChestRewardType::Hints) RefreshWithSparks();
}

void HintsAddPanel::OnHintsBuyedByPurchase() {
    // There is one slot, so a second purchase before the next Update replaces the first. No hints
    // go missing from the display, since the refresh reads the total; the sparks just play once.
    _actionForUpdate = [this] { RefreshWithSparks(); };
}

void HintsAddPanel::OnHintsBuyedByAd() {
    // Shares the slot with OnHintsBuyedByPurchase, so one of each in the same frame also ends in a
    // single refresh.
    _actionForUpdate = [this] { RefreshWithSparks(); };
}
