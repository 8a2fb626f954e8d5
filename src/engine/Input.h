#pragma once
// Routes pointer and key input to the scene: hit testing over the drawn graphics, press/drag/click tracking,
// keys pressed this frame, and typed text for text inputs.
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/KeyFocus.h"
#include "engine/Pointer.h"
#include "engine/Ref.h"

namespace engine {

class Graphic;
class Runtime;

class Input {
public:
    enum class PointerAction { Down, Move, Up };
    struct QueuedPointer {
        PointerAction action;
        Vec2 screen;
    };

    explicit Input(Runtime& runtime) : _runtime(runtime), _focus(runtime) {}

    // Raw input, from the window or injected by tests and tools; handled at the next frame's input phase.
    void QueuePointer(PointerAction action, Vec2 screen) { _queue.push_back({action, screen}); }
    void QueueKey(Key key) { _queuedKeys.push_back(key); }
    void QueueText(const std::string& utf8) { _queuedText += utf8; }
    // Mouse wheel notches, positive away from the player (scrolls the content up into view from below).
    void QueueWheel(float notches) { _queuedWheel += notches; }

    // Called once per frame by the runtime.
    void BeginFrame();
    void Dispatch();

    bool GetKeyDown(Key key) const { return _keysDown.count(key) > 0; }
    // Consumes a key press so only one component acts on it (the back key).
    bool ConsumeKeyDown(Key key) { return _keysDown.erase(key) > 0; }
    const std::string& TypedText() const { return _typedText; }
    // The wheel notches of this frame; taken, so only one scroll view moves with them.
    float ConsumeWheel() { return std::exchange(_wheel, 0.0f); }
    bool PointerHeld() const { return _pressed; }
    // Pointer presses so far (a press and its release in one frame still count).
    long Presses() const { return _presses; }
    Vec2 PointerScreen() const { return _pointerScreen; }
    Vec3 PointerWorld() const;
    // The top-most graphic that takes touches at this world point, if any.
    GameObject* RaycastTopMost(Vec2 world) const;
    // Whether a graphic drawn after this object (not inside it) takes touches at this world point.
    bool CoveredAt(const GameObject& object, Vec2 world) const;
    // The object a tap at this world point would click, if any.
    GameObject* TapTargetAt(Vec2 world) const;
    KeyFocus& Focus() { return _focus; }
    float dragThresholdPixels = 8;

private:
    void HandleDown(Vec2 screen);
    void HandleMove(Vec2 screen);
    void HandleUp(Vec2 screen);
    void Fill(PointerEventData& e, Vec2 screen);

    Runtime& _runtime;
    KeyFocus _focus;
    std::deque<QueuedPointer> _queue;
    std::vector<Key> _queuedKeys;
    std::string _queuedText;
    std::set<Key> _keysDown;
    std::string _typedText;
    float _queuedWheel = 0;
    float _wheel = 0;

    bool _pressed = false;
    long _presses = 0;
    Vec2 _pointerScreen{0, 0};
    Vec2 _lastScreen{0, 0};
    PointerEventData _event;
    Ref<GameObject> _pressTarget;  // got OnPointerDown
    Ref<GameObject> _clickTarget;  // would get the click
    Ref<GameObject> _dragTarget;   // got OnBeginDrag / OnDrag
    Ref<GameObject> _hitAtPress;
};

}  // namespace engine
