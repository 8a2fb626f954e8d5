/*
 * Shows four booster counts in a row and throws sparks at a counter when its charges are bought or
 * come out of a chest. Create builds the row and stores the text of each counter. While enabled,
 * the panel listens to GameManager events; the handlers read the counts afresh from the player
 * instead of adding up amounts themselves. The player's data must therefore be updated before an
 * event is raised, or the old number stays on show.
 */
#include "screens/panels/CurrencyPanel.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/SparksEffect.h"
#include "rules/progression/NumberText.h"
#include "screens/scenes/MenuLook.h"

namespace {
// Builds one pill with an icon, an optional tag and a number, and returns the number's text, the
// part that the refreshers rewrite later.
engine::Text* Counter(engine::GameObject& row, const char* name, const char* icon, const char* tag, float x) {
    using namespace menulook;
    engine::GameObject& cell = Pill(row, name, {x, 0}, {140, 76});
    Picture(cell, "Icon", Art(icon), {-34, 2}, {58, 58});
    // An empty tag makes no label, as for WinAgain; the pointer itself must not be null, because
    // its first character is read.
    if (tag[0]) {
        engine::GameObject& mark = Label(cell, "Tag", {-12, -22}, {50, 28}, 22, engine::FontStyle::Bold, GOLD);
        mark.GetComponent<engine::Text>()->SetText(tag);
    }
    engine::GameObject& count = Label(cell, "Count", {30, 0}, {64, 50}, 34, engine::FontStyle::Display);
    return count.GetComponent<engine::Text>();
}
}  // namespace

CurrencyPanel& CurrencyPanel::Create(engine::GameObject& parent, engine::Vec2 position) {
    // Lives until the function returns, so the whole row is built within its scope.
    engine::Runtime::BuildBatch batch;
    engine::GameObject& root = menulook::Node(parent, "CurrencyPanel", position, {600, 80});
    auto& panel = root.AddComponent<CurrencyPanel>();
    // The cells are 140 wide and 150 apart, which leaves gaps of 10; the row takes 3 × 150 + 140 =
    // 590 of the root's 600.
    panel._expaX2Text = Counter(root, "ExpaX2", "icons/experience.svg", "x2", -225);
    panel._tokensX2Text = Counter(root, "TokensX2", "icons/key.svg", "x2", -75);
    panel._scoreX2Text = Counter(root, "ScoreX2", "icons/score.svg", "x2", 75);
    panel._winAgainText = Counter(root, "WinAgain", "icons/replay.svg", "", 225);
    panel._sparksTemplate = &SparksEffect::Create;
    return panel;
}

void CurrencyPanel::OnEnable() {
    GameManager::WinPopupClosedEvent.Subscribe(this, &CurrencyPanel::FullRefresh);
    GameManager::ChestOpenedEvent.Subscribe(this, &CurrencyPanel::OnChestOpened);
    GameManager::X2ExpaBoughtEvent.Subscribe(this, &CurrencyPanel::OnX2ExpaBought);
    GameManager::X2TokensBoughtEvent.Subscribe(this, &CurrencyPanel::OnX2TokensBought);
    // The refreshers do nothing while there is no GameManager, so this callback gives the counters
    // a chance to be filled once the game has started.
    GameManager::SetPostStartGameCallback(this, &CurrencyPanel::FullRefresh);
}

// Mirrors OnEnable entry by entry. A subscription added there needs its counterpart here, or the
// event would go on calling a disabled panel.
void CurrencyPanel::OnDisable() {
    GameManager::WinPopupClosedEvent.Unsubscribe(this, &CurrencyPanel::FullRefresh);
    GameManager::ChestOpenedEvent.Unsubscribe(this, &CurrencyPanel::OnChestOpened);
    GameManager::X2ExpaBoughtEvent.Unsubscribe(this, &CurrencyPanel::OnX2ExpaBought);
    GameManager::X2TokensBoughtEvent.Unsubscribe(this, &CurrencyPanel::OnX2TokensBought);
    GameManager::RemovePostStartGameCallback(this, &CurrencyPanel::FullRefresh);
}

void CurrencyPanel::FullRefresh() {
    RefreshTokensX2();
    RefreshExpaX2();
    RefreshScoreX2();
    RefreshWinAgain();
}

namespace {
void Show(engine::Text* text, int32_t value) {
    // The counters are null until Create sets them, and a missing one is skipped.
    if (text) text->SetText(progression::IntText(value));
}
}  // namespace

void CurrencyPanel::RefreshExpaX2() {
    if (auto* game = GameManager::Instance()) Show(_expaX2Text, game->Player().ExpaX2Count());
}
void CurrencyPanel::RefreshTokensX2() {
    if (auto* game = GameManager::Instance()) Show(_tokensX2Text, game->Player().TokensX2Count());
}
void CurrencyPanel::RefreshScoreX2() {
    if (auto* game = GameManager::Instance()) Show(_scoreX2Text, game->Player().ScoreX2Count());
}
void CurrencyPanel::RefreshWinAgain() {
    if (auto* game = GameManager::Instance()) Show(_winAgainText, game->Player().WinAgainCount());
}

// Does nothing without a counter or a sparks template, so the handlers can call it unchecked.
void CurrencyPanel::SparksAt(const engine::Text* counter) {
    if (!counter || !_sparksTemplate) return;
    // The number sits off-centre in its pill, so the sparks use the position of the parent object,
    // and that of the number itself if it has no parent.
    const engine::GameObject* holder = counter->gameObject().Parent();
    StartRoutine(
        GameManager::SparksRoutine(_sparksTemplate, (holder ? *holder : counter->gameObject()).WorldPosition()));
}

void CurrencyPanel::OnX2ExpaBought() {
    // The new number is set before the sparks start, so they appear at an up-to-date counter.
    RefreshExpaX2();
    SparksAt(_expaX2Text);
}

void CurrencyPanel::OnX2TokensBought() {
    RefreshTokensX2();
    SparksAt(_tokensX2Text);
}

void CurrencyPanel::OnChestOpened(const ChestReward& chestReward) {
    // Double keys come as a flag beside the main reward, so one chest can update two counters:
    // HasX2Tokens together with x2Score sparks at both.
    if (chestReward.HasX2Tokens) {
        RefreshTokensX2();
        SparksAt(_tokensX2Text);
    }
    switch (chestReward.RewardType) {
        case ChestRewardType::WinAgain:
            RefreshWinAgain();
            SparksAt(_winAgainText);
            break;
        case ChestRewardType::x2Score:
            RefreshScoreX2();
            SparksAt(_scoreX2Text);
            break;
        case ChestRewardType::x2Expa:
            RefreshExpaX2();
            SparksAt(_expaX2Text);
            break;
        // Other rewards have no counter on this panel; Hints, for example, is handled by
        // HintsAddPanel.
        default: break;
    }
}
