#pragma once
// The dimming image behind open dialogs: on while the controller has dialogs open, off when the last one has
// closed and whenever a scene finishes loading.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}
class DialogController;

class DialogOverlay : public engine::Component {
public:
    static constexpr float DIM_ALPHA = 0.6f;
    static constexpr float FADE_TIME = 0.15f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    engine::Image* OverlayImage() const { return _image; }

private:
    void OnDialogsOpened();
    void OnDialogsClosed();
    void OnSceneLoaded(int sceneIndex);
    void FadeTo(float alpha, bool disableAtEnd);

    engine::Image* _image = nullptr;
    engine::Ref<DialogController> _controller;
    bool _fadingOut = false;
};
