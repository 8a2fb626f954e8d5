#pragma once
// Keyboard play: one control at a time has the focus, shown by a ring. Tab and Shift+Tab step through the
// controls in reading order, the arrows go to the nearest control that way, Enter and Space press. A control
// can take the focus when a tap at its centre would reach it, so the dialog in front owns the focus and what
// lies under it cannot be reached. The ring shows from the first navigation key until the pointer is used.
// Every key goes to the focused control first: a control that handles keys itself (a piece carried over the
// board) takes what it needs; Escape stays the back key for whatever the control leaves.
#include <set>
#include <vector>

#include "engine/Math.h"
#include "engine/Pointer.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace engine {

class GameObject;
class Runtime;

// A control the keyboard can reach. Buttons are; so is anything else a component makes focusable.
struct IKeyFocusable {
    virtual ~IKeyFocusable() = default;
    // Can take the focus now (shown, usable); reachability under dialogs is the navigator's check.
    virtual bool CanTakeFocus() const = 0;
    // Where the control is on the screen, in world units: the ring goes round it, the arrows measure from it.
    virtual Rect FocusBounds() const = 0;
    // A key while focused; true when taken (it then reaches nothing else).
    virtual bool OnFocusKey(Key key) = 0;
    // The focus left this control (another one took it, or it went away).
    virtual void OnFocusLost() {}
    // Reached only by its own means, never through the centre test (pieces are under the tray's touch areas).
    virtual bool ReachableWithoutTap() const { return false; }
    // Tab goes through the lower groups first (a level's pieces before its buttons).
    virtual int FocusGroup() const { return 1; }
};

class KeyFocus {
public:
    explicit KeyFocus(Runtime& runtime) : _runtime(runtime) {}

    // The keys of the frame: the focused control first, then navigation. Keys used are taken from the set.
    void Dispatch(std::set<Key>& keysDown);
    // A pointer press: the focus goes (a piece carried by keys goes home) and the ring hides until the next
    // navigation key.
    void PointerUsed();
    // Puts the ring where the focused control is now (after the frame's animations).
    void PlaceRing();

    GameObject* Focused() const { return _focused.Get(); }
    IKeyFocusable* FocusedControl() const;
    // Gives the focus to this object's control (a key that picks a control directly), and shows the ring.
    bool SetFocus(GameObject* object);
    bool RingVisible() const { return _ringVisible && _focused.Get() != nullptr; }
    // The focusable controls of the screen, in Tab order.
    std::vector<GameObject*> Focusables() const;

    // The ring's picture, a nine-slice sprite, and how far it stands out round the control (world units).
    void SetRing(SpritePtr sprite, float outset) {
        _ringSprite = std::move(sprite);
        _ringOutset = outset;
    }

private:
    bool IsFocusable(GameObject& object) const;
    void Move(Key key);
    void Step(int direction);
    void Focus(GameObject* object);
    GameObject* Nearest(Key arrow, Rect from) const;
    GameObject& Ring();

    Runtime& _runtime;
    Ref<GameObject> _focused;
    Ref<GameObject> _ring;
    SpritePtr _ringSprite;
    float _ringOutset = 0.06f;
    bool _ringVisible = false;
};

// The world rectangle round an object's layout rectangle (its corners as drawn, turned or not).
Rect WorldRectOf(const GameObject& object);

}  // namespace engine
