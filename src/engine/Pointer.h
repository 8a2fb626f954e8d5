#pragma once
// Pointer events (the mouse is the finger) and the handler interfaces components implement to receive them.
// Events go to the top-most hit graphic and bubble up to the nearest object with a matching handler.
#include "engine/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vec2 screenPosition{0, 0};  // window pixels
    Vec3 worldPosition{0, 0, 0};
    Vec2 delta{0, 0};  // window pixels since the last event
    Vec2 pressScreenPosition{0, 0};
    bool dragging = false;
    GameObject* pressObject = nullptr;  // the object that took the press
    double pressTime = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

enum class Key {
    Escape, Enter, Backspace, Left, Right, Up, Down, F11, Tab,
    BackTab,  // Shift+Tab
    Space,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Other
};

// 1 to 9 for the digit keys, else 0.
inline int DigitOf(Key key) {
    const int d = static_cast<int>(key) - static_cast<int>(Key::Digit1);
    return d >= 0 && d < 9 ? d + 1 : 0;
}
inline Key DigitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit1) + digit - 1); }

}  // namespace engine
