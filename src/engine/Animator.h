#pragma once
// Animation controllers: named states, each playing a clip (property tracks over time, written as a function
// of the clip time), and named triggers that switch states. A state may name the state that follows when its
// clip ends.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/Component.h"

namespace engine {

struct AnimationClip {
    float length = 0;
    bool loop = false;
    // Writes the animated properties for time t (0..length).
    std::function<void(GameObject&, float t)> apply;
};

class Animator : public Component {
public:
    struct State {
        AnimationClip clip;
        std::string next;  // state after the clip ends ("" = stay)
    };
    void AddState(const std::string& name, AnimationClip clip, std::string next = "");
    // Trigger → target state, from any state.
    void AddTrigger(const std::string& trigger, const std::string& state);
    void SetTrigger(const std::string& trigger);
    void Play(const std::string& state);
    const std::string& CurrentState() const { return _current; }
    bool IsInState(const std::string& state) const { return _current == state; }
    float CurrentStateTime() const { return _time; }
    float CurrentClipLength() const;
    float ClipLength(const std::string& state) const;
    bool useUnscaledTime = true;

    void Update() override;

private:
    void Apply();
    std::map<std::string, State> _states;
    std::map<std::string, std::string> _triggers;
    std::string _current;
    float _time = 0;
};

}  // namespace engine
