#pragma once
// A dialog kind with one live instance: a newer one replaces the older (which is destroyed, with an error in
// the log), and the live one is kept across scene loads.
#include "dialogs/Dialog.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"

template <typename T>
class SingleInstanceDialog : public Dialog {
public:
    static T* Instance() { return _instance.Get(); }

    void Start() override {
        if (T* older = _instance.Get(); older && older != this) {
            engine::Log::Error("That's bad");
            engine::GameObject::Destroy(&older->gameObject());
        }
        _instance = static_cast<T*>(this);
        engine::GameObject::DontDestroyOnLoad(&gameObject());
        Dialog::Start();
    }

private:
    static inline engine::Ref<T> _instance;
};
