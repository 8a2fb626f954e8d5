#pragma once
// The score panel: hidden behind "unlocks at level 2" until the player reaches it, then the score,
// with sparks when a level or a chest adds to it, and the leaderboard button.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/progression/GameManager.h"
#include "rules/progression/ChestReward.h"

namespace engine {
class GameObject;
class Text;
class Button;
}  // namespace engine

class ScoreContainer : public engine::Component {
public:
    float maxWidth = 100;  // layout units
    engine::Ref<engine::GameObject> unlockedContent;
    engine::Ref<engine::GameObject> lockedContent;
    engine::Ref<engine::Text> unlockLevelText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::GameObject> scoreObject;  // where sparks appear
    engine::Ref<engine::Button> leaderboardButton;
    GameManager::SparksTemplate sparksTemplate;

    static ScoreContainer& Create(engine::GameObject& parent, engine::Vec3 position);

    void Refresh();
    void OnChestOpened(const ChestReward& chestReward);
    void OnWinPopupClosed();
    // Sparks only while the score is shown.
    void ShowSparks(engine::Vec3 worldPosition);
    void ShowLeaderboard();

    // A runtime torn down without disabling its objects must not leave handlers behind.
    ~ScoreContainer() override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
