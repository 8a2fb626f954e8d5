/*
 * Builds a row of four booster counters and keeps their numbers in step with the player's counts.
 * Create lays out the cells and stores their texts in the component; OnEnable then connects it to
 * the GameManager events. The handlers read a count again from the player instead of adding to the
 * shown number, and some follow that with sparks at the counter concerned.
 */
#include "screens/panels/CurrencyPanel.h"

#include <iterator>

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/SparksEffect.h"
#include "rules/progression/NumberText.h"
#include "screens/scenes/MenuLook.h"

namespace {
// The returned text is the "Count" label inside the pill, not the pill itself; SparksAt later goes
// from it to its parent. An empty tag leaves the small gold label out, but the tag must not be
// null, since its first character is read.
engine::Text* Counter(engine::GameObject& row, const char* name, const char* icon, const char* tag, float x) {
    using namespace menulook;
    engine::GameObject& cell = Pill(row, name, {x, 0}, {140, 76});
    Picture(cell, "Icon", Art(icon), {-34, 2}, {58, 58});
    if (tag[0]) {
        engine::GameObject& mark = Label(cell, "Tag", {-12, -22}, {50, 28}, 22, engine::FontStyle::Bold, GOLD);
        mark.GetComponent<engine::Text>()->SetText(tag);
    }
    engine::GameObject& count = Label(cell, "Count", {30, 0}, {64, 50}, 34, engine::FontStyle::Display);
    return count.GetComponent<engine::Text>();
}
}  // namespace

CurrencyPanel& CurrencyPanel::Create(engine::GameObject& parent, engine::Vec2 position) {
    engine::Runtime::BuildBatch batch;
    engine::GameObject& root = menulook::Node(parent, "CurrencyPanel", position, {600, 80});
    auto& panel = root.AddComponent<CurrencyPanel>();
    // The booster counters side by side, in this order, centred in the row.
    const struct {
        // Points at the panel's own field, so the loop below can build a cell and store its text
        // in one step.
        engine::Text** text;
        const char* name;
        const char* icon;
        const char* tag;
    } counters[] = {
        {&panel._expaX2Text, "ExpaX2", "icons/experience.svg", "x2"},
        {&panel._tokensX2Text, "TokensX2", "icons/key.svg", "x2"},
        {&panel._scoreX2Text, "ScoreX2", "icons/score.svg", "x2"},
        {&panel._winAgainText, "WinAgain", "icons/replay.svg", ""},
    };
    constexpr float PITCH = 150;
    // Centres the row whatever the number of counters: four give -150 * 3 / 2 = -225, so the cells
    // stand at -225, -75, 75 and 225. Cells are 140 wide, which leaves a gap of 10.
    const float first = -PITCH * static_cast<float>(std::size(counters) - 1) / 2;
    for (size_t i = 0; i < std::size(counters); ++i)
        *counters[i].text =
            Counter(root, counters[i].name, counters[i].icon, counters[i].tag, first + PITCH * static_cast<float>(i));
    panel._sparksTemplate = &SparksEffect::Create;
    return panel;
}

void CurrencyPanel::OnEnable() {
    UntilDisabled(GameManager::WinPopupClosedEvent.Connect(this, &CurrencyPanel::FullRefresh));
    UntilDisabled(GameManager::ChestOpenedEvent.Connect(this, &CurrencyPanel::OnChestOpened));
    UntilDisabled(GameManager::X2ExpaBoughtEvent.Connect(this, &CurrencyPanel::OnX2ExpaBought));
    UntilDisabled(GameManager::X2TokensBoughtEvent.Connect(this, &CurrencyPanel::OnX2TokensBought));
    // No count is read directly while enabling; filling the counters is left to the FullRefresh
    // handed over here.
    UntilDisabled(GameManager::SetPostStartGameCallback(this, &CurrencyPanel::FullRefresh));
}

void CurrencyPanel::FullRefresh() {
    RefreshTokensX2();
    RefreshExpaX2();
    RefreshScoreX2();
    RefreshWinAgain();
}

namespace {
// A counter that was never set is skipped, so a panel with only some of its texts still refreshes
// the others.
void Show(engine::Text* text, int32_t value) {
    if (text) text->SetText(progression::IntText(value));
}
}  // namespace

// Without a GameManager the counter keeps the text it had; the three refreshes below do the same.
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

void CurrencyPanel::SparksAt(const engine::Text* counter) {
    if (!counter || !_sparksTemplate) return;
    // Aims at the middle of the whole cell, because the count sits 30 units to the right of it. A
    // text without a parent uses its own position.
    const engine::GameObject* holder = counter->gameObject().Parent();
    StartRoutine(
        GameManager::SparksRoutine(_sparksTemplate, (holder ? *holder : counter->gameObject()).WorldPosition()));
}

void CurrencyPanel::OnX2ExpaBought() {
    RefreshExpaX2();
    SparksAt(_expaX2Text);
}

void CurrencyPanel::OnX2TokensBought() {
    RefreshTokensX2();
    SparksAt(_tokensX2Text);
}

void CurrencyPanel::OnChestOpened(const ChestReward& chestReward) {
    // The double-keys booster comes on top of the chest's main reward, so it is tested apart from
    // the switch: a chest with both this flag and x2Score updates two counters and sparks at both.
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
        // Paid straight into the score, experience or hints: no counter of this panel.
        case ChestRewardType::Expa:
        case ChestRewardType::Score:
        case ChestRewardType::Hints: break;
    }
}
