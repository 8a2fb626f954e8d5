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
    static constexpr int LEVEL_SELECTION_SCENE = 2;

    // Scene data.
    engine::GameObject* _unlockedRoot = nullptr;
    engine::GameObject* _lockedRoot = nullptr;
    engine::Text* _stageNum = nullptr;
    engine::Slider* _stageProgressBar = nullptr;
    int _requiredLevel = 0;  // the player level that opens the world
    engine::Text* _unlockLevelValue = nullptr;

    int world = 0;  // its place among its siblings + 1

    void Start() override;
    bool IsUnlocked() const;
    void RefreshAsUnlocked();
    void RefreshAsLocked();
    void OnClick();
};
