#pragma once
// The level-complete dialog: pays and shows the rewards of a finished level (experience, score and keys,
// each possibly doubled by a held charge), the progress to the next room point, and the offer to double
// the keys with a rewarded video. Rewards are paid and saved when the dialog shows.
#include <functional>
#include <string>

#include "dialogs/SingleInstanceDialog.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/progression/GameManager.h"
#include "rules/progression/LevelReward.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Button;
}  // namespace engine

class LevelCompletePopup : public SingleInstanceDialog<LevelCompletePopup> {
public:
    static constexpr const char* VIDEO_PLACEMENT = "X2TokensAds";
    // Set by the level controller: the finished level was the highest unlocked one.
    static inline bool ShowRoomPoints = false;

    struct RewardRow {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::GameObject> doubleRow;  // shown when a charge doubled the line
        engine::Ref<engine::Text> winNum;
        engine::Ref<engine::Text> chargeNum;
        engine::Ref<engine::Text> totalNum;
    };
    // Scene references.
    engine::Ref<engine::GameObject> rootTransform;
    RewardRow expaRow;
    RewardRow scoreRow;
    RewardRow keysRow;
    engine::Ref<engine::GameObject> videoOffered;  // holds the video button, so a second doubling is impossible
    engine::Ref<engine::GameObject> videoDone;
    engine::Ref<engine::Text> videoOfferedAmount;
    engine::Ref<engine::Text> videoDoneAmount;
    engine::Ref<engine::Text> greyedTotal;
    engine::Ref<engine::GameObject> noVideoCover;
    engine::Ref<engine::Button> videoButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::GameObject> roomPointsRow;
    engine::Ref<engine::Image> roomPointsBar;
    engine::Ref<engine::GameObject> roomPointsPlus;
    GameManager::SparksTemplate sparksTemplate;

    void Show() override;
    void Close() override;

    void GenerateReward();
    void RefreshAdLoadedState();
    // Stands the shown rows one under another (hidden ones leave no hole).
    void StackRows();
    void OnShowAdButtonClick();
    void SuccessAdFinished();
    void FailedAdFinished() {}
    void OnVideoLoaded() { RefreshAdLoadedState(); }
    void OnVideoClosed();
    int GetFinishedLevelsCount(int worldNumber);

    int TotalKeys() const { return _totalKeys; }
    const progression::LevelRewardPlan& LastPlan() const { return _plan; }
    bool HasActionForUpdate() const { return _hasActionForUpdate; }

    void Awake() override;
    void OnEnable() override;

protected:
    void DoClose() override;
    void OnDialogUpdate() override;

private:
    static void ShowRow(const RewardRow& row, const progression::DoubledReward& reward);
    // The doubled keys of a watched video and its counters, saved; false without a game.
    static bool PayVideoKeys(int keys);

    engine::Vec3 _rootPosition{0, 0, 0};
    int _totalKeys = 0;
    bool _isRewardGet = false;
    bool _videoOfferShown = true;
    bool _hasActionForUpdate = false;
    std::function<void()> _actionForUpdate;
    progression::LevelRewardPlan _plan;
};
