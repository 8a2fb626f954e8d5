#pragma once
// Taps named objects one after another through the real input path once the first scene has settled, so a
// command line can open a room, a chest or a dialog for a screenshot (`--tap ToRoomButton,Ok`).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace app {

struct AppOptions;

class ScriptedTaps : public engine::Component {
public:
    std::vector<std::string> names;
    // Time between taps, for show animations to finish.
    double pause = 0.6;

    static ScriptedTaps& Create(std::vector<std::string> names);
    bool Finished() const { return _finished; }

    void Start() override;

private:
    engine::Routine Run();
    bool _finished = false;
};

void StartScriptedTapsIfAsked(const AppOptions& options);

}  // namespace app
