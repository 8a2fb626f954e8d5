#pragma once
// An on/off control that shows one of two looks and reports each flip to its callback.
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

class SimpleToggle : public engine::Component {
public:
    // Scene data: the objects showing the on and the off look.
    engine::Ref<engine::GameObject> _onStateRoot;
    engine::Ref<engine::GameObject> _offStateRoot;

    void Init(bool value, std::function<void(bool)> callback);
    // Bound to the toggle's button.
    void OnButtonClick();
    bool Value() const { return _value; }

private:
    void Refresh();
    bool _value = false;
    std::function<void(bool)> _action;
};
