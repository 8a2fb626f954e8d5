/*
 * Advances the current state's clock once per Update and writes its clip to the object. Triggers
 * and ended clips both switch states through Play, which restarts the clock and applies the new
 * clip at time 0 straight away. Unknown triggers and states are ignored.
 */
#include "engine/Animator.h"

#include "engine/Clock.h"

namespace engine {

void Animator::AddState(const std::string& name, AnimationClip clip, std::string next) {
    _states[name] = {std::move(clip), std::move(next)};
    if (_current.empty()) _current = name;
}

void Animator::AddTrigger(const std::string& trigger, const std::string& state) { _triggers[trigger] = state; }

void Animator::SetTrigger(const std::string& trigger) {
    auto it = _triggers.find(trigger);
    if (it != _triggers.end()) Play(it->second);
}

void Animator::Play(const std::string& state) {
    if (!_states.count(state)) return;
    _current = state;
    _time = 0;
    Apply();
}

float Animator::CurrentClipLength() const { return ClipLength(_current); }

float Animator::ClipLength(const std::string& state) const {
    auto it = _states.find(state);
    return it == _states.end() ? 0 : it->second.clip.length;
}

void Animator::Apply() {
    auto it = _states.find(_current);
    if (it == _states.end() || !it->second.clip.apply) return;
    it->second.clip.apply(gameObject(), std::min(_time, it->second.clip.length));
}

void Animator::Update() {
    auto it = _states.find(_current);
    if (it == _states.end()) return;
    const Clock& clock = Clock::Current();
    _time += useUnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
    const State& s = it->second;
    if (_time >= s.clip.length) {
        // The overshoot carries into the next round: length 0.5 at time 1.2 resumes at 0.2. Zero
        // length is excluded because the subtraction would never end.
        if (s.clip.loop && s.clip.length > 0) {
            while (_time >= s.clip.length) _time -= s.clip.length;
        } else if (!s.next.empty()) {
            // Writes the clip's final pose before the next state begins at 0; the overshoot is
            // dropped.
            _time = std::min(_time, s.clip.length);
            Apply();
            Play(s.next);
            return;
        }
    }
    Apply();
}

}  // namespace engine
