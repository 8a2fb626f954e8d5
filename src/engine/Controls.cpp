/*
 * Keeps the value of each input control, pushes it into the attached graphics and raises events.
 * Pointer handlers and the keyboard polling in Update go through the same setters as game code, so
 * clamping and filtering apply to both. A setter stores the value, refreshes the visuals and then
 * notifies, so a handler already sees the new state. The drop-down builds its list as child
 * objects when opened and destroys it on closing.
 */
#include "engine/Controls.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace engine {

// Slider -------------------------------------------------------------------------------------------------

void Slider::SetValue(float value, bool notify) {
    // Needs minValue <= maxValue, as std::clamp requires.
    value = std::clamp(value, minValue, maxValue);
    if (wholeNumbers) value = std::round(value);
    const bool changed = value != _value;
    _value = value;
    // Runs even when the value is unchanged, so calling SetValue again after changing the range
    // brings fill and handle up to date.
    Refresh();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::SetFromPointer(PointerEventData& e) {
    const Vec2 local = gameObject().WorldToLocal().Apply({e.worldPosition.x, e.worldPosition.y});
    const Rect r = gameObject().LocalRect();
    // With a track from x = -100 and 200 wide, a pointer at local x = 50 gives t = 0.75; in a
    // range of 0 to 10 that is 7.5, or 8 with wholeNumbers. A track without width counts as t = 0.
    const float t = r.w > 0 ? std::clamp((local.x - r.x) / r.w, 0.0f, 1.0f) : 0;
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::Refresh() {
    const float t = maxValue > minValue ? (_value - minValue) / (maxValue - minValue) : 0;
    if (fill) {
        fill->type = Image::Type::Filled;
        fill->fillAmount = t;
    }
    if (handle) {
        const Rect r = gameObject().LocalRect();
        // r.x is -pivot.x * r.w, so the pivot terms cancel and t * r.w remains: the distance from
        // the track's left edge, 150 for t = 0.75 on a width of 200.
        handle->localPosition.x = r.x + t * r.w + (r.w * gameObject().pivot.x);
    }
}

// Toggle -------------------------------------------------------------------------------------------------

void Toggle::SetIsOn(bool on, bool notify) {
    const bool changed = on != _isOn;
    _isOn = on;
    Refresh();
    if (changed && notify) onValueChanged.Invoke(_isOn);
}

void Toggle::Refresh() {
    if (checkGraphic) checkGraphic->SetActive(_isOn);
}

// Dropdown -----------------------------------------------------------------------------------------------

void Dropdown::SetValue(int index, bool notify) {
    if (options.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    const bool changed = index != _value;
    _value = index;
    RefreshCaption();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshCaption() {
    if (caption && _value >= 0 && _value < static_cast<int>(options.size())) caption->SetText(options[_value]);
}

namespace {
// One entry of an open drop-down list.
class DropdownItem : public Component, public IPointerClickHandler {
public:
    Dropdown* owner = nullptr;
    int index = 0;
    void OnPointerClick(PointerEventData&) override {
        // Hide destroys the list this item belongs to, so both fields are copied first and the
        // item is not used afterwards.
        Dropdown* d = owner;
        const int i = index;
        d->Hide();
        d->SetValue(i);
    }
};

class DropdownBlocker : public Component, public IPointerClickHandler {
public:
    Dropdown* owner = nullptr;
    void OnPointerClick(PointerEventData&) override { owner->Hide(); }
};
}  // namespace

void Dropdown::Show() {
    if (_list || options.empty()) return;
    // Holds back waking of the new components, so owner and index are set before any hook runs.
    Runtime::BuildBatch batch;
    const Vec2 size = gameObject().RectSize();
    // A full-screen blocker closes the list when the player taps elsewhere.
    GameObject& list = GameObject::Create("DropdownList", &gameObject());
    // Three options of height 88 give 3 * 88 + 16 = 280. Items start 8 below the top edge and are
    // 80 high, one every 88.
    list.size = {size.x, itemHeight * options.size() + 16};
    list.pivot = {0.5f, 1};
    list.localPosition = {0, -size.y / 2, 0};
    GameObject& blocker = GameObject::Create("Blocker", &list);
    blocker.size = {4000, 4000};
    blocker.AddComponent<Image>(Sprite::White(), Color{0, 0, 0, 0.001f});
    blocker.AddComponent<DropdownBlocker>().owner = this;
    GameObject& panel = GameObject::Create("Panel", &list);
    panel.stretch = true;
    panel.AddComponent<Image>(Sprite::White(), Color::FromRgb(0xfdf6e3));
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject& item = GameObject::Create("Item", &list);
        item.size = {size.x - 16, itemHeight - 8};
        item.anchor = {0.5f, 1};
        item.pivot = {0.5f, 1};
        item.localPosition = {0, -8 - itemHeight * static_cast<float>(i), 0};
        const bool chosen = static_cast<int>(i) == _value;
        item.AddComponent<Image>(Sprite::White(), chosen ? Color::FromRgb(0xffd166) : Color::FromRgb(0xffffff));
        auto& di = item.AddComponent<DropdownItem>();
        di.owner = this;
        di.index = static_cast<int>(i);
        GameObject& label = GameObject::Create("Label", &item);
        label.stretch = true;
        auto& t = label.AddComponent<Text>(options[i], itemHeight * 0.42f, FontStyle::Body);
        t.color = Color::FromRgb(0x1d3557);
    }
    _list = &list;
}

void Dropdown::Hide() {
    if (!_list) return;
    GameObject::Destroy(_list);
    // Cleared at once, because Destroy only queues the object; Show can then build a new list
    // straight away.
    _list = nullptr;
}

// InputField ---------------------------------------------------------------------------------------------

void InputField::SetText(const std::string& text, bool notify) {
    std::string t = text;
    if (contentType == ContentType::IntegerNumber) {
        std::string filtered;
        // A minus is kept only while nothing has been accepted yet: "a-1-2" becomes "-12". A lone
        // "-" passes, so a negative number can be typed step by step.
        for (size_t i = 0; i < t.size(); ++i)
            if (std::isdigit(static_cast<unsigned char>(t[i])) || (t[i] == '-' && filtered.empty())) filtered += t[i];
        t = filtered;
    }
    // A limit of 0 or less means no limit.
    if (characterLimit > 0 && static_cast<int>(t.size()) > characterLimit) t.resize(characterLimit);
    const bool changed = t != _text;
    _text = t;
    Refresh();
    if (changed && notify) onValueChanged.Invoke(_text);
}

void InputField::Focus() {
    if (_focused) return;
    _focused = true;
    if (!Runtime::Instance()->IsHeadless()) SDL_StartTextInput();
    Refresh();
}

void InputField::Unfocus() {
    if (!_focused) return;
    // Cleared before onEndEdit, so a handler that disables the field does not end the edit a
    // second time.
    _focused = false;
    // The instance is tested here because OnDisable also leads to this point, possibly with no
    // runtime left.
    if (Runtime::Instance() && !Runtime::Instance()->IsHeadless()) SDL_StopTextInput();
    Refresh();
    onEndEdit.Invoke(_text);
}

void InputField::Update() {
    if (!_focused) return;
    Input& input = Runtime::Instance()->GetInput();
    if (!input.TypedText().empty()) SetText(_text + input.TypedText());
    if (input.GetKeyDown(Key::Backspace) && !_text.empty()) {
        // Remove one UTF-8 character.
        size_t cut = _text.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(_text[cut]) & 0xC0) == 0x80) --cut;
        // For "aé", the bytes 61 C3 A9, cut starts at 2, steps back over the continuation byte to
        // 1, and "a" remains.
        SetText(_text.substr(0, cut));
    }
    // Handled after this frame's typing and backspace, so onEndEdit receives the final text.
    if (input.GetKeyDown(Key::Enter)) Unfocus();
    // Unscaled time keeps the caret blinking while timeScale is 0.
    _blink += Clock::Current().unscaledDeltaTime;
    Refresh();
}

void InputField::Refresh() {
    // The caret shows during the first half of each second and is added to the displayed text
    // only, not to _text.
    const bool caret = _focused && std::fmod(_blink, 1.0f) < 0.5f;
    if (textComponent) textComponent->SetText(_text + (caret ? "|" : ""));
    if (placeholder) placeholder->gameObject().SetActive(_text.empty() && !_focused);
}

}  // namespace engine
