#pragma once
// An object that breathes (scales up and back) for a few round trips when it appears and again whenever the
// player presses the screen, then rests at its own scale: a settled screen draws nothing. While something above
// takes the touches at its centre (a dialog over it) it rests, and breathes once it is uncovered.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

class Pulse : public Component {
public:
    Vec3 peak{1.05f, 1.05f, 1};  // the scale at the top of a breath
    float legTime = 1;           // seconds up, and as long down
    int breaths = 3;             // round trips after each wake
    Ease ease = Ease::InOutSine;

    // Breathes again: a breath in progress goes on, and the count starts over from it. Enabling it wakes it, so
    // its fields are set before that (added in a build batch).
    void Wake();
    bool Breathing() const { return _tween.Running(); }
    // Something drawn above it takes the touches at the centre of this object's own graphic.
    bool Covered() const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    TweenHandle _tween;
    Vec3 _rest{1, 1, 1};
    bool _restKnown = false;
    long _presses = 0;
    bool _owed = false;  // a wake that came while covered
};

}  // namespace engine
