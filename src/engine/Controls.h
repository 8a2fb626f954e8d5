#pragma once
// Small input controls: slider, toggle, drop-down and text input.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Pointer.h"

namespace engine {

class Image;
class Text;

// A horizontal slider: drag or tap along the track sets the value; the fill image and the handle follow.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Image* fill = nullptr;         // Filled image showing the value
    GameObject* handle = nullptr;  // moved along the track
    Event<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value, bool notify = true);
    void OnPointerDown(PointerEventData& e) override { SetFromPointer(e); }
    void OnDrag(PointerEventData& e) override { SetFromPointer(e); }

private:
    void SetFromPointer(PointerEventData& e);
    void Refresh();
    float _value = 0;
};

// An on/off switch: a click flips it; the check graphic shows when on.
class Toggle : public Component, public IPointerClickHandler {
public:
    GameObject* checkGraphic = nullptr;
    Event<bool> onValueChanged;
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on, bool notify = true);
    void OnPointerClick(PointerEventData&) override { SetIsOn(!_isOn); }
    void Start() override { Refresh(); }

private:
    void Refresh();
    bool _isOn = true;
};

// A drop-down: shows the chosen option; a click opens the list of options above everything else, a choice
// closes it.
class Dropdown : public Component, public IPointerClickHandler {
public:
    Text* caption = nullptr;
    std::vector<std::string> options;
    float itemHeight = 88;
    Event<int> onValueChanged;

    int Value() const { return _value; }
    void SetValue(int index, bool notify = true);
    bool IsOpen() const { return _list != nullptr; }
    void Show();
    void Hide();
    void RefreshCaption();
    void OnPointerClick(PointerEventData&) override { IsOpen() ? Hide() : Show(); }
    void OnDisable() override { Hide(); }

private:
    int _value = 0;
    GameObject* _list = nullptr;
};

// A one-line text input: a click gives it the keyboard; typed text, backspace, enter.
class InputField : public Component, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber };
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text, bool notify = true);
    bool IsFocused() const { return _focused; }
    void Focus();
    void Unfocus();
    void OnPointerClick(PointerEventData&) override { Focus(); }
    void Update() override;
    void OnDisable() override { Unfocus(); }

private:
    void Refresh();
    std::string _text;
    bool _focused = false;
    float _blink = 0;
};

}  // namespace engine
