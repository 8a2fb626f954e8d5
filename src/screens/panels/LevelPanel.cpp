/*
 * Builds a pill-shaped panel and keeps its level text, experience text and bar in step with the
 * player held by GameManager. Refresh reads every value afresh, so no caller passes numbers in. It
 * is bound as the post-start callback, and RefreshWithSparks runs it again after an experience
 * chest or when the win popup closes. Both events and the callback are bound in OnEnable and
 * released in OnDisable.
 */
#include "screens/panels/LevelPanel.h"

#include "engine/Controls.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/SparksEffect.h"
#include "rules/progression/NumberText.h"
#include "screens/scenes/MenuLook.h"

LevelPanel& LevelPanel::Create(engine::GameObject& parent, engine::Vec2 position) {
    using namespace menulook;
    engine::Runtime::BuildBatch batch;
    engine::GameObject& root = Pill(parent, "LevelPanel", position, {330, 96});
    auto& panel = root.AddComponent<LevelPanel>();
    engine::GameObject& star = Picture(root, "Star", Art("icons/star.svg"), {-118, 4}, {104, 104});
    engine::GameObject& level =
        Label(star, "Level", {0, -4}, {60, 44}, 34, engine::FontStyle::Display, TEXT_DARK, false);
    panel._level = level.GetComponent<engine::Text>();
    TermLabel(root, "Caption", "Player/Level", {48, 22}, {220, 32}, 24, engine::FontStyle::Bold);
    panel._progressBar = &ProgressBar(root, "ExpaBar", {48, -18}, {220, 34});
    engine::GameObject& expa = Label(root, "Expa", {48, -18}, {210, 30}, 22, engine::FontStyle::Bold);
    panel._expa = expa.GetComponent<engine::Text>();
    // Holds the function that makes the effect, not a built effect; RefreshWithSparks hands it to
    // the sparks routine.
    panel._sparksTemplate = &SparksEffect::Create;
    return panel;
}

void LevelPanel::OnEnable() {
    GameManager::ChestOpenedEvent.Subscribe(this, &LevelPanel::OnChestOpened);
    GameManager::WinPopupClosedEvent.Subscribe(this, &LevelPanel::WinPopupClosed);
    GameManager::SetPostStartGameCallback(this, &LevelPanel::Refresh);
}

void LevelPanel::OnDisable() {
    GameManager::ChestOpenedEvent.Unsubscribe(this, &LevelPanel::OnChestOpened);
    GameManager::WinPopupClosedEvent.Unsubscribe(this, &LevelPanel::WinPopupClosed);
    GameManager::RemovePostStartGameCallback(this, &LevelPanel::Refresh);
}

void LevelPanel::Refresh() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    ::Player& player = game->Player();
    const int32_t expa = player.Expa();
    const int32_t maxExpa = player.GetMaxExpa();
    if (_level) _level->SetText(progression::IntText(player.Level()));
    if (_expa) _expa->SetText(progression::IntText(expa) + " / " + progression::IntText(maxExpa));
    // The casts come before the division, since 30 / 120 in integers would be 0 instead of 0.25. A
    // maximum of zero or less gives an empty bar and avoids dividing by zero.
    if (_progressBar)
        _progressBar->SetValue(maxExpa > 0 ? static_cast<float>(expa) / static_cast<float>(maxExpa) : 0.0f, false);
}

void LevelPanel::OnChestOpened(const ChestReward& reward) {
    if (reward.RewardType == ChestRewardType::Expa) RefreshWithSparks();
}

void LevelPanel::WinPopupClosed() { RefreshWithSparks(); }

void LevelPanel::RefreshWithSparks() {
    // The bar takes its new value before the sparks start at its world position.
    Refresh();
    if (_sparksTemplate && _progressBar)
        StartRoutine(GameManager::SparksRoutine(_sparksTemplate, _progressBar->gameObject().WorldPosition()));
}
