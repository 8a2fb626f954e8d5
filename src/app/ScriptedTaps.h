#pragma once
// For screenshots from the command line: opens a menu scene once the game has started on the home screen
// (`--scene 2`), then taps named objects one after another through the real input path, so a room, a chest or
// a dialog can be opened (`--tap ToRoomButton,Ok`).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace app {

struct AppOptions;

class ScriptedTaps : public engine::Component {
public:
    // A name of "-" waits one pause instead of tapping (for a sequence that holds every touch off).
    static constexpr const char* WAIT = "-";
    // The exit code of a run that was asked to tap a name it could not find.
    static constexpr int EXIT_NOTHING_TO_TAP = 3;

    int sceneAfterStart = -1;  // none: stay in the first scene
    std::vector<std::string> names;
    // Time between taps, for show animations to finish.
    double pause = 0.6;

    static ScriptedTaps& Create(int sceneAfterStart, std::vector<std::string> names);
    bool Finished() const { return _finished; }

    void Start() override;

private:
    engine::Routine Run();
    bool _finished = false;
};

void StartScriptedTapsIfAsked(const AppOptions& options);

}  // namespace app
