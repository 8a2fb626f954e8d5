#pragma once
// How a view becomes visible or invisible: through the opacity of a group (the object stays active and keeps
// running) or by activating its own object.
#include "engine/Component.h"

namespace engine {
class CanvasGroup;
}

class ViewVisibiliter : public engine::Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class CanvasViewVisibiliter : public ViewVisibiliter {
public:
    engine::CanvasGroup* _canvasGroup = nullptr;  // scene data; the group on this object when left empty

    void Show() override;
    void Hide() override;

private:
    engine::CanvasGroup* Group();
};

class ActivationViewVisibiliter : public ViewVisibiliter {
public:
    void Show() override { gameObject().SetActive(true); }
    void Hide() override { gameObject().SetActive(false); }
};
