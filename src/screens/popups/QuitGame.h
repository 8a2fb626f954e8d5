#pragma once
// The first scene's back-key end point: asks for the quit confirmation.
#include "engine/Component.h"
#include "engine/Ref.h"

class QuitGame : public engine::Component {
public:
    ~QuitGame() override;
    static QuitGame* Instance() { return _instance.Get(); }

    void ShowConfirmDialog();
    void Awake() override;

private:
    static inline engine::Ref<QuitGame> _instance;
};
