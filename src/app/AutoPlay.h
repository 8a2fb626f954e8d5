#pragma once
// Self-play: from the home screen, plays a range of levels (or today's daily puzzle) through the real input path — taps
// Play, the world, the level, drags every piece onto the place the solver finds for it, closes the completion popup and
// goes on — logging each level's outcome, optionally with a picture of every screen it passes. It is the soak
// test and the demo. With keysOnly it does all of it by key presses instead: Tab to each button and Enter, a
// number key or Tab to pick a piece, the arrows to carry it and Enter to drop it. The run quits when done: exit
// code 0 when every level was finished, 1 otherwise.
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/DialogType.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Pointer.h"
#include "engine/Routine.h"
#include "rules/GameShape.h"
#include "rules/Scene.h"

class ButtonLevel;
class Piece;
class Tile;

namespace app {

struct AppOptions;

struct LevelId {
    int world = 1;
    int level = 1;
    bool operator==(const LevelId&) const = default;
};

struct AutoPlayRange {
    LevelId first{1, 1};
    LevelId last{GameShape::WORLDS_COUNT, GameShape::MAX_LEVEL};
};

// "W:L-W:L" (an empty text is the whole game); none when it names no levels in order.
std::optional<AutoPlayRange> ParseAutoPlayRange(const std::string& text);
// The level after this one, across worlds.
LevelId NextLevel(LevelId id);

class AutoPlay : public engine::Component {
public:
    AutoPlayRange range;
    // Today's daily puzzle instead of the range, through its card (after the first level when it is locked).
    bool daily = false;
    std::string screenshotDir;  // a picture of every screen passed, when set
    bool quitWhenDone = true;
    bool keysOnly = false;
    // Longest wait for any one step, in seconds of real (unscaled) time.
    double stepTimeoutSeconds = 30;

    // The persistent self-play object.
    static AutoPlay& Create(AutoPlayRange range, std::string screenshotDir = "", bool keysOnly = false);

    bool Finished() const { return _finished; }
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    int LevelsFinished() const { return _levelsFinished; }
    // Every dialog closed on the way, in order (the completion popups among them).
    const std::vector<DialogType>& DialogsClosed() const { return _dialogsClosed; }

    void Start() override;
    // Measures the wall time between frames, so the closing line can name the longest one (a hitch in a soak).
    void Update() override;

private:
    engine::Routine Run();
    engine::Routine RunDaily();
    engine::Routine PlayLevel(LevelId id);
    engine::Routine OpenWorldSelection();
    engine::Routine OpenWorld(int world);
    engine::Routine OpenLevel(LevelId id);
    engine::Routine OpenDaily();
    engine::Routine SolveLevel(const std::string& name);
    engine::Routine DragPiece(Piece* piece, engine::Vec3 slotWorld);
    engine::Routine CarryPiece(Piece* piece, Tile* slot);
    engine::Routine PressKey(engine::Key key);
    engine::Routine FocusByTab(engine::GameObject* object);
    engine::Routine AfterCompletion(LevelId id, bool expectPopup);
    engine::Routine DismissDialogs();
    engine::Routine TapObject(engine::GameObject* object);
    engine::Routine TapAt(engine::Vec3 world);
    engine::Routine WaitForScene(Scene scene);
    // Until the store's writer has put the last save on disk (or has given up on the store), so that a
    // level reported finished is one a kill cannot take back.
    engine::Routine WaitForStoredSave();
    engine::Routine WaitIdle();

    void Fail(const std::string& message);
    void Log(const std::string& message) const;
    void Screenshot(const std::string& name);
    void Finish();
    std::string LongestFrameText() const;
    engine::Vec2 ToScreen(engine::Vec3 world) const;

    bool _finished = false;
    std::string _error;
    int _levelsFinished = 0;
    int _screenshotCount = 0;
    std::vector<DialogType> _dialogsClosed;
    std::string _playing = "before the first level";  // where the frames now are
    std::chrono::steady_clock::time_point _lastFrame{};
    double _longestFrameMs = 0;
    std::string _longestFrameAt = _playing;
};

// Starts self-play when the command line asks for it (before the first scene loads).
void StartAutoPlayIfAsked(const AppOptions& options);

}  // namespace app
