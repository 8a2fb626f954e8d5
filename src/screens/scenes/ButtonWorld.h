#pragma once
// One world button of the world selection: locked until the player reaches its level, otherwise it shows the
// stage the player is on and the progress through it, and opens the world's level selection.
#include "engine/Component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class ButtonWorld : public engine::Component {
public:
    // Scene data.
    void SetUnlockedRoot(engine::GameObject* value) { _unlockedRoot = value; }
    engine::GameObject* UnlockedRoot() const { return _unlockedRoot; }
    void SetLockedRoot(engine::GameObject* value) { _lockedRoot = value; }
    engine::GameObject* LockedRoot() const { return _lockedRoot; }
    void SetStageNum(engine::Text* value) { _stageNum = value; }
    engine::Text* StageNum() const { return _stageNum; }
    void SetStageProgressBar(engine::Slider* value) { _stageProgressBar = value; }
    engine::Slider* StageProgressBar() const { return _stageProgressBar; }
    void SetRequiredLevel(int value) { _requiredLevel = value; }
    int RequiredLevel() const { return _requiredLevel; }
    void SetUnlockLevelValue(engine::Text* value) { _unlockLevelValue = value; }
    engine::Text* UnlockLevelValue() const { return _unlockLevelValue; }

    int world = 0;  // its place among its siblings + 1

    void Start() override;
    bool IsUnlocked() const;
    void RefreshAsUnlocked();
    void RefreshAsLocked();
    void OnClick();

private:
    engine::GameObject* _unlockedRoot = nullptr;
    engine::GameObject* _lockedRoot = nullptr;
    engine::Text* _stageNum = nullptr;
    engine::Slider* _stageProgressBar = nullptr;
    int _requiredLevel = 0;  // the player level that opens the world
    engine::Text* _unlockLevelValue = nullptr;
};
