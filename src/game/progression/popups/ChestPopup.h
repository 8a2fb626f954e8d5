#pragma once
// The chest dialog: draws a reward when it opens, applies and saves it at once (closing the app with the
// dialog open loses nothing), shows it, and announces it to the panels when closed.
#include "dialogs/SingleInstanceDialog.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "rules/progression/ChestReward.h"

namespace engine {
class GameObject;
class Text;
class Button;
}  // namespace engine
class ChestRewardView;
class GameManager;

class ChestPopup : public SingleInstanceDialog<ChestPopup> {
public:
    engine::Ref<engine::GameObject> rootTransform;
    engine::Ref<engine::GameObject> rewardRoot;  // switched off and on to replay its appearance
    engine::Ref<engine::GameObject> x2TokensMark;
    engine::Ref<ChestRewardView> rewardView;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> collectButton;

    void Show() override;
    void Close() override;
    void Refresh();
    // Draws with the engine's random numbers, applies the reward and saves locally.
    ChestReward GenerateAndApplyReward();
    // Pays a drawn reward to the player (nothing saved yet).
    static void PayReward(GameManager& game, const ChestReward& reward);
    std::string GenerateDescription(const ChestReward& reward) const;
    const ChestReward& Reward() const { return _reward; }

    void Awake() override;
    void OnEnable() override;

private:
    engine::Vec3 _rootPosition{0, 0, 0};
    ChestReward _reward;
};
