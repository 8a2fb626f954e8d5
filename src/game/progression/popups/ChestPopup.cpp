/*
 * Runs the chest dialog from draw to announcement. Enabling it calls Refresh, which draws, pays
 * and saves a reward and then fills the labels from _reward. Closing it sends that same _reward to
 * the listeners, so they hear of the reward only after it has been paid.
 */
#include "game/progression/popups/ChestPopup.h"

#include "engine/Button.h"
#include "engine/Fault.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/EngineRandomSource.h"
#include "game/progression/GameManager.h"
#include "game/progression/ServiceSlots.h"
#include "game/progression/popups/ChestRewardView.h"
#include "rules/progression/ChestDraw.h"
#include "rules/progression/ChestRewardText.h"
#include "services/localization/Localization.h"

using namespace services;

void ChestPopup::Awake() {
    Dialog::Awake();
    // Remembered so that Show can put the panel back where it was built if something has moved it
    // since.
    if (rootTransform) _rootPosition = rootTransform->localPosition;
    if (collectButton) collectButton->onClick.Subscribe(this, &ChestPopup::Close);
}

void ChestPopup::OnEnable() {
    Refresh();
    ServiceSlots::PlayCompleteSound();
}

void ChestPopup::Show() {
    Dialog::Show();
    if (rootTransform) rootTransform->localPosition = _rootPosition;
}

void ChestPopup::Close() {
    Dialog::Close();
    // Fired after the base class has handled the close, and it pays nothing itself.
    if (GameManager* game = engine::Required(GameManager::Instance(), "GameManager"))
        game->FireChestOpenedEvent(_reward);
}

// More than a redraw: each call draws and pays another reward, so don't call it just to update the
// labels.
void ChestPopup::Refresh() {
    _reward = GenerateAndApplyReward();
    if (rewardView) rewardView->SetReward(_reward);
    if (x2TokensMark) x2TokensMark->SetActive(_reward.HasX2Tokens);
    if (descriptionText) descriptionText->SetText(GenerateDescription(_reward));
    if (rewardRoot) {
        rewardRoot->SetActive(false);
        rewardRoot->SetActive(true);
    }
}

ChestReward ChestPopup::GenerateAndApplyReward() {
    GameManager* game = GameManager::Instance();
    auto* runtime = engine::Runtime::Instance();
    // Without a game or runtime nothing is drawn, paid or saved, and the caller gets a default
    // reward.
    if (!game || !runtime) return {};
    ::Player& player = game->Player();
    progression::ChestDrawInput input;
    input.ScoreUnlocked = player.IsScoreUnlocked();
    // The base amount is the best score one level has paid, so it is 0 until a level has paid
    // something.
    input.DefaultScore = game->ScoreController().GetDefaultScoreFromChest();
    input.DefaultExpa = game->GameHelper().GetDefaultExpaFromChest();
    EngineRandomSource random(runtime->Rng());
    const ChestReward reward = progression::DrawChestReward(input, random);
    PayReward(*game, reward);
    // Must follow PayReward, or the save would lack the reward.
    game->SaveGameToPreferences();
    return reward;
}

void ChestPopup::PayReward(GameManager& game, const ChestReward& reward) {
    ::Player& player = game.Player();
    switch (reward.RewardType) {
        case ChestRewardType::x2Expa: player.IncExpaX2(); break;
        case ChestRewardType::x2Score: player.IncScoreX2(); break;
        case ChestRewardType::WinAgain: player.IncWinAgain(); break;
        // Goes through AddScore, so the new score is also submitted to the leaderboard.
        case ChestRewardType::Score: game.ScoreController().AddScore(reward.RewardNum); break;
        case ChestRewardType::Expa: player.AddExpa(reward.RewardNum); break;
        case ChestRewardType::Hints: game.IncHintsCount(reward.RewardNum); break;
    }
    // Outside the switch because the bonus comes on top of any kind: a Hints reward of 3 with the
    // mark gives 3 hints and one double-tokens charge.
    if (reward.HasX2Tokens) player.IncTokensX2();
}

std::string ChestPopup::GenerateDescription(const ChestReward& reward) const {
    return progression::ChestRewardDescription(reward,
                                               [](std::string_view key) { return Localization::Localize(key); });
}
