#pragma once
// The fade between scenes: fade out (DURATION), load the scene, fade in (DURATION). Requests while a fade runs
// are dropped. Lives across scene loads.
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class ScreenFader : public engine::Component {
public:
    static constexpr double DURATION = 0.37;
    static constexpr int SORTING_ORDER = 1000;

    ~ScreenFader() override;
    static ScreenFader* Instance() { return _instance.Get(); }
    // The fader of the process, made on first use.
    static ScreenFader& Ensure();

    bool IsFinished() const { return !_isInProgress && _isSceneLoaded && _isFadeInFinished; }
    void GotoScene(int sceneIndex);
    void FadeOut(std::function<void()> onComplete);
    void FadeIn(std::function<void()> onComplete);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void OnSceneLoaded(int sceneIndex);

    engine::Animator* _animator = nullptr;
    engine::Image* _image = nullptr;
    bool _isInProgress = false;
    bool _isSceneLoaded = true;
    bool _isFadeInFinished = true;
    bool _isFadeInStarted = false;
    static inline engine::Ref<ScreenFader> _instance;
};
