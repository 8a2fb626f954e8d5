#pragma once
// The button that trades a rewarded video for a hint. The covering background shows while no video is
// loaded; a watched video gives one hint, a toast, and one frame after the video screen closes the level's hint
// button hears of it.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Button;
}

class RewardedVideoButton : public engine::Component {
public:
    static constexpr const char* PLACEMENT = "HintAds";
    static constexpr double TOAST_SECONDS = 3.0;

    engine::GameObject* _notLoadedBackground = nullptr;
    engine::Button* _button = nullptr;

    static RewardedVideoButton& Create(engine::GameObject& parent, engine::Vec2 position);

    void RefreshLoadedState();
    void OnClick();
    void OnVideoClosed();
    bool IsRewardGet() const { return _isRewardGet; }
    bool HasPendingAction() const { return static_cast<bool>(_actionForUpdate); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void SuccessAdFinished();
    bool _isRewardGet = false;
    std::function<void()> _actionForUpdate;
};
