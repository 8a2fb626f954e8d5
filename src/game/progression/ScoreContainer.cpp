/*
 * Builds the score panel and keeps it in step with the game state. Create puts a locked and an
 * unlocked group under one root, and Refresh shows one of the two, depending on whether the player
 * has the score unlocked. While enabled, the panel listens for opened chests and for the win popup
 * closing. These handlers refresh first and then ask for sparks, which ShowSparks grants only
 * while the score is unlocked.
 */
#include "game/progression/ScoreContainer.h"

#include "dialogs/kit/LocalizedText.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/ProgressionUi.h"
#include "game/progression/ServiceSlots.h"
#include "game/progression/SparksEffect.h"
#include "rules/progression/NumberText.h"

namespace {
constexpr const char* LOCKED_UNTIL_TERM = "Common/LockedUntilLevel";
}

ScoreContainer& ScoreContainer::Create(engine::GameObject& parent, engine::Vec3 position) {
    using namespace ProgressionUi;
    // The batch lives until the function returns, so it spans AddComponent and all the wiring
    // below. Awake connects leaderboardButton only if it is already set, and Start reads maxWidth,
    // so both must be filled before those run.
    engine::Runtime::BuildBatch batch;
    engine::GameObject& root = Node(parent, "ScoreContainer", {260, 90}, position);
    auto& view = root.AddComponent<ScoreContainer>();
    view.maxWidth = 260;

    engine::GameObject& unlocked = Node(root, "Unlocked", {260, 90});
    AddImage(unlocked, "Star", "art/icons/score.svg", {64, 64}, {-95, 0, 0});
    auto& score = AddText(unlocked, "Score", "0", 40, {140, 60}, {5, 0, 0});
    view.scoreText = &score;
    view.scoreObject = &score.gameObject();
    // A child of the unlocked group, so the leaderboard button disappears together with the score
    // while the panel is locked.
    engine::GameObject& board = Node(unlocked, "Leaderboard", {70, 70}, {95, 0, 0});
    board.AddComponent<engine::Image>(engine::SpriteLibrary::Instance().Get("art/icons/leaderboard.svg"))
        .preserveAspect = true;
    view.leaderboardButton = &board.AddComponent<engine::Button>();
    view.unlockedContent = &unlocked;

    engine::GameObject& locked = Node(root, "Locked", {260, 90});
    AddImage(locked, "Star", "art/icons/score.svg", {64, 64}, {-95, 0, 0}).color = engine::Color{0.5f, 0.5f, 0.5f, 1};
    AddImage(locked, "Lock", "art/icons/lock.svg", {40, 40}, {-95, 0, 0});
    // What opens the score, in words: a bare number on a lock tells a new player nothing.
    // Two lines if the language needs them, rather than one line too small to read.
    view.unlockLevelText = &AddText(locked, "UnlockLevel", "", 30, {190, 80}, {30, 0, 0});
    view.unlockLevelText->wrap = true;
    // Set here without its argument; Refresh supplies the level number through SetTerm.
    view.unlockLevelText->gameObject().AddComponent<LocalizedText>().term = LOCKED_UNTIL_TERM;
    view.lockedContent = &locked;

    view.sparksTemplate = &SparksEffect::Create;
    return view;
}

void ScoreContainer::Awake() {
    if (leaderboardButton) UntilDestroyed(leaderboardButton->onClick.Connect(this, &ScoreContainer::ShowLeaderboard));
}

void ScoreContainer::Start() {
    engine::GameObject& rect = gameObject();
    // Only narrows: with the 260 from Create, a root stretched to 300 becomes 260, while one of
    // 200 stays 200.
    if (rect.size.x > maxWidth) rect.size.x = maxWidth;
}

void ScoreContainer::OnEnable() {
    UntilDisabled(GameManager::ChestOpenedEvent.Connect(this, &ScoreContainer::OnChestOpened));
    UntilDisabled(GameManager::WinPopupClosedEvent.Connect(this, &ScoreContainer::OnWinPopupClosed));
    UntilDisabled(GameManager::SetPostStartGameCallback(this, &ScoreContainer::Refresh));
}

// Can be called at any time and repeatedly, since it reads everything anew from the game manager.
// Without a manager the panel keeps its last look.
void ScoreContainer::Refresh() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    const bool unlocked = game->Player().IsScoreUnlocked();
    if (unlockedContent) unlockedContent->SetActive(unlocked);
    if (lockedContent) lockedContent->SetActive(!unlocked);
    if (unlockLevelText)
        if (auto* label = unlockLevelText->gameObject().GetComponent<LocalizedText>())
            label->SetTerm(LOCKED_UNTIL_TERM, {progression::IntText(::Player::SCORE_UNLOCK_LEVEL)});
    if (scoreText) scoreText->SetText(progression::IntText(game->ScoreController().Score()));
}

void ScoreContainer::OnChestOpened(const ChestReward& chestReward) {
    // Other reward kinds change neither the score nor the experience, so they need no redraw.
    if (chestReward.RewardType == ChestRewardType::Score) {
        Refresh();
        if (scoreObject) ShowSparks(scoreObject->WorldPosition());
    } else if (chestReward.RewardType == ChestRewardType::Expa) {
        Refresh();  // the experience may have unlocked the score
    }
}

void ScoreContainer::OnWinPopupClosed() {
    Refresh();
    if (scoreObject) ShowSparks(scoreObject->WorldPosition());
}

void ScoreContainer::ShowSparks(engine::Vec3 worldPosition) {
    GameManager* game = GameManager::Instance();
    // Checked here so that callers need not know the lock state; a win that leaves the score
    // locked gives no sparks.
    if (!game || !game->Player().IsScoreUnlocked() || !sparksTemplate) return;
    StartRoutine(GameManager::SparksRoutine(sparksTemplate, worldPosition));
}

void ScoreContainer::ShowLeaderboard() {
    ServiceSlots::PlayButtonSound();
    if (GameManager* game = GameManager::Instance()) game->ScoreController().ShowLeaderboard();
}
