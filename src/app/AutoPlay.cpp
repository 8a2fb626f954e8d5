/*
 * Plays the game by itself through the input queue, as a chain of coroutines that advance with the
 * frames. Start picks Run for a range of levels or RunDaily for the daily puzzle; both walk from
 * the home screen to a level, let the level solver find the placements, carry the pieces there by
 * pointer or keys, and close the popups that follow. Steps return no result: Fail stores the first
 * error, and callers test Failed() after awaiting a step and unwind. Finish then reports and may
 * quit with an exit code. Scene objects go when the scene changes, so they are looked up anew
 * after it.
 */
#include "app/AutoPlay.h"

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/AppOptions.h"
#include "app/ScreenProbe.h"
#include "dialogs/Dialog.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "game/board/MainController.h"
#include "game/board/Piece.h"
#include "game/board/PieceKeys.h"
#include "game/board/Tile.h"
#include "game/board/TileRegion.h"
#include "game/board/TrayKeys.h"
#include "game/progression/GameManager.h"
#include "game/progression/GameState.h"
#include "rules/GameShape.h"
#include "rules/level/LevelSolver.h"
#include "rules/level/daily/CivilDate.h"
#include "rules/menu/StageRules.h"
#include "rules/progression/NumberText.h"
#include "screens/scenes/ButtonLevel.h"
#include "screens/scenes/ButtonPlay.h"
#include "screens/scenes/ButtonWorld.h"
#include "screens/scenes/DailyCard.h"
#include "screens/scenes/SnapScrollRect.h"

namespace app {
namespace {
// Frames a drag takes from the tray to its place; a finger is quick but not instant.
constexpr int DRAG_MOVES = 6;
// The world screen opens the daily gift half a second after the game has loaded there.
constexpr double DAILY_GIFT_WAIT = 0.8;
// Seconds, waited only when a screenshot folder is set, so a run without pictures does not pay for
// it.
constexpr double SETTLE_FOR_PICTURE = 1.5;

// The most memory the process has held so far, in MiB (0 where the system does not tell).
int64_t PeakResidentMiB() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<int64_t>(usage.ru_maxrss) / 1024;  // KiB on Linux
}

std::string Name(LevelId id) { return progression::IntText(id.world) + ":" + progression::IntText(id.level); }

}  // namespace

// Splits at the first dash, so a negative number fails: it leaves the first half empty. Pairs
// compare by world, then level: 1:60-2:1 is in order, 2:1-1:60 is not, and 1:5-1:5 is a range of
// one level.
std::optional<AutoPlayRange> ParseAutoPlayRange(const std::string& text) {
    if (text.empty()) return AutoPlayRange{};
    const auto dash = text.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const auto first = ParsePair(text.substr(0, dash), ':');
    const auto last = ParsePair(text.substr(dash + 1), ':');
    auto valid = [](const std::optional<std::pair<int, int>>& p) {
        return p && p->first >= 1 && p->first <= GameShape::WORLDS_COUNT && p->second >= 1 &&
               p->second <= GameShape::MAX_LEVEL;
    };
    if (!valid(first) || !valid(last) || *first > *last) return std::nullopt;
    return AutoPlayRange{{first->first, first->second}, {last->first, last->second}};
}

// With 60 levels a world, 1:59 leads to 1:60 and 1:60 to 2:1. Nothing stops it at the last world,
// so a caller has to compare with the end of its range before stepping on.
LevelId NextLevel(LevelId id) {
    return id.level < GameShape::MAX_LEVEL ? LevelId{id.world, id.level + 1} : LevelId{id.world + 1, 1};
}

AutoPlay& AutoPlay::Create(AutoPlayRange range, std::string screenshotDir, bool keysOnly) {
    // The batch stays open until the return, so the fields below are set before the component
    // wakes.
    engine::Runtime::BuildBatch batch;
    engine::GameObject& root = engine::GameObject::Create("AutoPlay");
    // The routine started by this component crosses many scenes; destroyed with the first one, it
    // would stop there.
    engine::GameObject::DontDestroyOnLoad(&root);
    auto& autoPlay = root.AddComponent<AutoPlay>();
    autoPlay.range = range;
    autoPlay.screenshotDir = std::move(screenshotDir);
    autoPlay.keysOnly = keysOnly;
    return autoPlay;
}

void AutoPlay::Start() {
    if (!screenshotDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(screenshotDir, ec);
        // A missing folder does not fail the run: play goes on, and a picture that cannot be
        // written logs its own message.
        if (ec) Log("cannot make the screenshot folder " + screenshotDir + ": " + ec.message());
    }
    StartRoutine(daily ? RunDaily() : Run());
}

// Measures wall time between two updates with the steady clock, because a headless run's game
// clock is virtual and would not show a slow frame.
void AutoPlay::Update() {
    const auto now = std::chrono::steady_clock::now();
    // A default time point means there was no earlier update, so the first frame measures nothing.
    if (_lastFrame != std::chrono::steady_clock::time_point{}) {
        const double ms = std::chrono::duration<double, std::milli>(now - _lastFrame).count();
        if (ms > _longestFrameMs) {
            _longestFrameMs = ms;
            // Remembers what was being played at that moment, for the final report.
            _longestFrameAt = _playing;
        }
    }
    _lastFrame = now;
}

void AutoPlay::Log(const std::string& message) const { engine::Log::Info("[AutoPlay]. " + message); }

// Keeps the first message and drops later ones, which are often mere consequences of it. It does
// not stop the routine: the step that calls it has to return, and its callers have to test
// Failed().
void AutoPlay::Fail(const std::string& message) {
    if (!_error.empty()) return;
    _error = message;
    engine::Log::Error("[AutoPlay]. " + message);
}

engine::Vec2 AutoPlay::ToScreen(engine::Vec3 world) const { return Rt().Device().WorldToScreen({world.x, world.y}); }

// Does nothing without a folder, so the steps call it freely. The running number makes the files
// sort in the order of play: the seventh picture, of the home screen, is 0007_home.png.
void AutoPlay::Screenshot(const std::string& name) {
    if (screenshotDir.empty()) return;
    std::string number = progression::IntText(++_screenshotCount);
    // The size test guards an unsigned subtraction: for a number of five digits, 4 - 5 would wrap
    // to a huge count of zeros.
    number.insert(0, number.size() < 4 ? 4 - number.size() : 0, '0');
    const std::string path = (std::filesystem::path(screenshotDir) / (number + "_" + name + ".png")).string();
    // Headless self-play may leave frames undrawn (see StartAutoPlayIfAsked), so the current one
    // is drawn before it is saved.
    Rt().Render();
    if (!Rt().SaveScreenshot(path)) Log("could not write " + path);
}

std::string AutoPlay::LongestFrameText() const {
    // Rounds to whole tenths: 16.78 ms becomes 168, printed as 16.8.
    const int64_t tenths = static_cast<int64_t>(_longestFrameMs * 10 + 0.5);
    return progression::IntText(tenths / 10) + "." + progression::IntText(tenths % 10) + " ms wall, " + _longestFrameAt;
}

// The last step of both Run and RunDaily, reached after a failure as well. The exit code is how a
// script learns the result: 0 when all went through, 1 after a failure.
void AutoPlay::Finish() {
    _finished = true;
    if (Failed())
        engine::Log::Error("[AutoPlay]. Stopped after " + progression::IntText(_levelsFinished) + " levels: " + _error);
    else
        Log("Done: " + progression::IntText(_levelsFinished) + " levels finished; peak memory " +
            progression::IntText(PeakResidentMiB()) + " MiB; longest frame " + LongestFrameText());
    if (quitWhenDone) Rt().RequestQuit(Failed() ? 1 : 0);
}

// Holds the run until the save is written. A failing store ends the wait too, otherwise a write
// that cannot complete would hang the run.
engine::Routine AutoPlay::WaitForStoredSave() {
    while (Rt().Prefs().WriteInProgress() && !Rt().Prefs().StoreFailing()) co_await engine::NextFrame();
}

// Waits until the scene has settled, or fails once stepTimeoutSeconds have passed. The deadline
// uses unscaled time, so a game that slows or pauses its own clock cannot stretch it. Callers test
// Failed() before touching the scene's objects.
engine::Routine AutoPlay::WaitForScene(Scene scene) {
    const double deadline = Rt().Time().unscaledTime + stepTimeoutSeconds;
    while (!SceneSettled(scene)) {
        if (Rt().Time().unscaledTime > deadline) {
            Fail("scene " + progression::IntText(SceneIndex(scene)) + " did not open (now in scene " +
                 progression::IntText(Rt().ActiveSceneIndex()) + ")");
            co_return;
        }
        co_await engine::NextFrame();
    }
    // One more frame: the scene's objects have started.
    co_await engine::NextFrame();
}

engine::Routine AutoPlay::WaitIdle() {
    // Lets show animations and tweens of the screen come to rest before the next touch.
    co_await engine::WaitUnscaled(0.3);
}

// Press and release are queued on separate frames, at a position computed once, so an object that
// moves in between does not turn the tap into a drag. The closing frames give the tap time to act
// before the next step looks at the screen.
engine::Routine AutoPlay::TapAt(engine::Vec3 world) {
    auto& input = Rt().GetInput();
    const engine::Vec2 screen = ToScreen(world);
    input.QueuePointer(engine::Input::PointerAction::Down, screen);
    co_await engine::NextFrame();
    input.QueuePointer(engine::Input::PointerAction::Up, screen);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
}

// Takes null on purpose: callers hand over the result of a search directly, and an object that is
// absent or inactive becomes a failure here.
engine::Routine AutoPlay::TapObject(engine::GameObject* object) {
    if (!object || !object->ActiveInHierarchy()) {
        Fail("nothing to tap");
        co_return;
    }
    if (!keysOnly) {
        co_await TapAt(object->WorldPosition());
        co_return;
    }
    co_await FocusByTab(object);
    // Enter goes to whatever has the focus, so it is pressed only when Tab reached the object.
    if (!Failed()) co_await PressKey(engine::Key::Enter);
    co_await engine::NextFrame();
}

engine::Routine AutoPlay::PressKey(engine::Key key) {
    Rt().GetInput().QueueKey(key);
    co_await engine::NextFrame();
}

engine::Routine AutoPlay::FocusByTab(engine::GameObject* object) {
    // As many presses as there are controls on the screen, and one for the ring to show.
    const size_t presses = Rt().GetInput().Focus().Focusables().size() + 2;
    // The focus is tested before a press, so an object already focused costs none. With five
    // controls at most seven presses are made, which ends the search when the object is not in the
    // Tab order.
    for (size_t i = 0; i < presses && Rt().GetInput().Focus().Focused() != object; ++i)
        co_await PressKey(engine::Key::Tab);
    if (Rt().GetInput().Focus().Focused() != object) Fail("Tab does not reach " + object->Name());
}

// Closes dialogs one after another until none is in front, for at most eight rounds, so that a
// dialog that keeps coming back ends in a failure and not in an endless loop.
engine::Routine AutoPlay::DismissDialogs() {
    // Whatever the game shows on its own (consent notice, offers, rating prompt) is closed the way a player
    // would: its continue, accept or close button.
    for (int guard = 0; guard < 8; ++guard) {
        // A dialog on its way out may open the next one as it goes (the rating prompt after the completion
        // popup): wait for its hide animation before looking again.
        const double deadline = Rt().Time().unscaledTime + stepTimeoutSeconds;
        while (DialogClosing() && Rt().Time().unscaledTime < deadline) co_await engine::NextFrame();
        if (!FrontDialog()) co_return;
        co_await engine::WaitUnscaled(0.35);  // its show animation
        // Asked for again after the wait, because the dialog seen before may have closed or given
        // way to another.
        Dialog* dialog = FrontDialog();
        if (!dialog) co_return;
        engine::GameObject* button = DismissButton(*dialog);
        Log("closing dialog " + std::string(DialogTypeName(dialog->dialogType)));
        // Recorded before the button is pressed, while the dialog is still there to be read.
        _dialogsClosed.push_back(dialog->dialogType);
        if (button) {
            co_await TapObject(button);
        } else if (keysOnly) {
            co_await PressKey(engine::Key::Escape);
        } else {
            Rt().GetInput().QueueKey(engine::Key::Escape);
            co_await engine::NextFrame();
        }
    }
    if (FrontDialog()) Fail("a dialog would not close");
}

// Goes through the world selection unless the level selection already shows this world, which is
// the usual case between two levels of a range.
engine::Routine AutoPlay::OpenWorld(int world) {
    if (Rt().ActiveSceneIndex() == SceneIndex(Scene::LevelSelection) && GameState::chosenWorld == world) co_return;
    co_await OpenWorldSelection();
    if (Failed()) co_return;
    ButtonWorld* button = FindComponent<ButtonWorld>([world](ButtonWorld& b) { return b.world == world; });
    if (!button || !button->IsUnlocked()) {
        Fail("world " + progression::IntText(world) + " is locked");
        co_return;
    }
    co_await TapObject(&button->gameObject());
    co_await WaitForScene(Scene::LevelSelection);
}

// Reaches the world selection from either side: back from the level selection, or through the play
// button from home. Already there, it skips both branches and just waits for the gift and closes
// what is open.
engine::Routine AutoPlay::OpenWorldSelection() {
    if (Rt().ActiveSceneIndex() == SceneIndex(Scene::LevelSelection)) {
        engine::GameObject* canvas = Rt().Find("LevelSelectCanvas");
        co_await TapObject(canvas ? FindByName(*canvas, "BackButton") : nullptr);
        co_await WaitForScene(Scene::WorldSelection);
        if (Failed()) co_return;
    }
    if (Rt().ActiveSceneIndex() == SceneIndex(Scene::Home)) {
        Screenshot("home");
        ButtonPlay* play = FindComponent<ButtonPlay>([](ButtonPlay&) { return true; });
        if (!play) {
            Fail("no play button on the home screen");
            co_return;
        }
        co_await TapObject(&play->gameObject());
        co_await WaitForScene(Scene::WorldSelection);
        if (Failed()) co_return;
    }
    // The world screen may offer the day's gift a moment after it opens.
    co_await engine::WaitUnscaled(DAILY_GIFT_WAIT);
    co_await DismissDialogs();
    Screenshot("worlds");
}

// Turns the pager to the level's page, closes offers that would cover the button, then taps it.
// Dialogs are dismissed twice because one can open while the pages turn.
engine::Routine AutoPlay::OpenLevel(LevelId id) {
    co_await DismissDialogs();
    if (Failed()) co_return;
    SnapScrollRect* pager = FindComponent<SnapScrollRect>([](SnapScrollRect&) { return true; });
    // Levels count from 1 and pages from 0; without the minus one, the last level of a page would
    // be looked for one page too far.
    const int page = (id.level - 1) / GameShape::MAX_LEVELS_PER_STAGE;
    // The turn limit ends the loop when an arrow does not move the pager. With no pager on the
    // screen it is skipped.
    for (int turns = 0; pager && pager->Index() != page && turns < GameShape::MAX_STAGES; ++turns) {
        engine::GameObject* arrow = Rt().Find(pager->Index() < page ? "NextPage" : "PreviousPage");
        co_await TapObject(arrow);
        // Held in a named local and not awaited as a temporary, for the reason SolveLevel gives at
        // its status lookup.
        auto settled = engine::WaitUntil([pager] { return !pager->Lerping(); });
        co_await settled;
    }
    co_await WaitIdle();
    co_await DismissDialogs();  // an offer may have opened meanwhile
    if (Failed()) co_return;
    Screenshot("levels_" + Name(id));
    ButtonLevel* button = FindComponent<ButtonLevel>([id](ButtonLevel& b) { return b.level == id.level; });
    if (!button) {
        Fail("level " + Name(id) + " is not unlocked");
        co_return;
    }
    co_await TapObject(&button->gameObject());
    co_await WaitForScene(Scene::Level);
}

// Drags by pointer from the tray to the slot, with the moves spread over several frames as a
// finger's would be. It does not report whether the piece landed: SolveLevel reads the status
// afterwards and tries again.
engine::Routine AutoPlay::DragPiece(Piece* piece, engine::Vec3 slotWorld) {
    auto& input = Rt().GetInput();
    const engine::Vec3 from = piece->gameObject().WorldPosition();
    input.QueuePointer(engine::Input::PointerAction::Down, ToScreen(from));
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // The piece rides upDelta above the finger: aim the finger so its anchor cell lands on the slot.
    const engine::Vec3 to = slotWorld - piece->upDelta;
    for (int i = 1; i <= DRAG_MOVES; ++i) {
        // Step 3 of 6 is halfway and step 6 is exactly the target. The cast matters: integer
        // division would give 0 for the first five steps, then one jump.
        input.QueuePointer(engine::Input::PointerAction::Move,
                           ToScreen(from + (to - from) * (static_cast<float>(i) / DRAG_MOVES)));
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    input.QueuePointer(engine::Input::PointerAction::Up, ToScreen(to));
    co_await engine::NextFrame();
}

// The key-only counterpart of DragPiece: pick the piece up, walk it with the arrows from where it
// is to the slot, and drop it with Enter. Unlike a drag, a refused drop is a failure at once, with
// no second attempt.
engine::Routine AutoPlay::CarryPiece(Piece* piece, Tile* slot) {
    TileRegion* region = TileRegion::Instance();
    auto* keys = piece->gameObject().GetComponent<PieceKeys>();
    if (!region || !keys) {
        Fail("the pieces take no keys");
        co_return;
    }
    // Its number key, or Tab to it and Enter past the ninth.
    const std::vector<Piece*> order = TrayKeys::InKeyOrder(*region);
    const size_t place = static_cast<size_t>(std::find(order.begin(), order.end(), piece) - order.begin());
    // Places count from 0, so place 0 has key 1 and place 8 has key 9; from place 9 on there is no
    // digit left.
    if (place < 9) {
        co_await PressKey(engine::DigitKey(static_cast<int>(place) + 1));
    } else {
        co_await FocusByTab(&piece->gameObject());
        if (Failed()) co_return;
        co_await PressKey(engine::Key::Enter);
    }
    // The arrows are counted from the slot the carried piece is over now, so this can be read only
    // after the pick-up.
    Tile* start = keys->Carried() ? keys->CurrentSlot() : nullptr;
    if (!start) {
        Fail("piece " + progression::IntText(piece->id) + " was not picked up by its key");
        co_return;
    }
    const std::vector<engine::Key> arrows = PieceKeys::ArrowsBetween(*region, *start, *slot);
    // No arrows can mean two things: the piece is over its slot already, which is fine, or no way
    // leads there. Comparing the slots tells them apart.
    if (arrows.empty() && start != slot) {
        Fail("the arrows lead piece " + progression::IntText(piece->id) + " nowhere near its place");
        co_return;
    }
    for (engine::Key arrow : arrows) co_await PressKey(arrow);
    co_await PressKey(engine::Key::Enter);
    // A successful drop ends the carrying, so a piece still carried was refused by the board.
    if (keys->Carried()) {
        co_await PressKey(engine::Key::Escape);
        Fail("piece " + progression::IntText(piece->id) + " shows no place to land where the arrows took it");
    }
}

// Solves the level from its own text and puts the pieces down in the order of the solution. It
// relies on region->pieces having the order of the pieces in that text, since the solver names a
// piece by its index.
engine::Routine AutoPlay::SolveLevel(const std::string& name) {
    MainController* controller = MainController::Instance();
    TileRegion* region = TileRegion::Instance();
    if (!controller || !region || !controller->gameLevel) {
        Fail(name + " did not load");
        co_return;
    }
    // Runs to the end within one frame, with no co_await, so a hard level shows up in the longest
    // frame time that Update keeps.
    const levelsolver::SolveResult solution = levelsolver::Solve(levelformat::ParseLevel(*controller->gameLevel));
    if (!solution.Solvable) {
        Fail(name + " has no solution" + (solution.Error.empty() ? "" : ": " + solution.Error));
        co_return;
    }
    co_await WaitIdle();
    std::string picture = name;
    // The name becomes part of a file name: "level 1:3" gives level_1:3.
    std::replace(picture.begin(), picture.end(), ' ', '_');
    Screenshot(picture);
    for (const levelsolver::PlacedPiece& placed : solution.Solution) {
        const size_t index = static_cast<size_t>(placed.PieceIndex);
        Piece* piece = index < region->pieces.size() ? region->pieces[index] : nullptr;
        Tile* slot = region->slots.Find(placed.Anchor);
        if (!piece || !slot) {
            Fail(name + ": piece " + progression::IntText(placed.PieceIndex) + " has no place on the board");
            co_return;
        }
        // Looked up by index each time: the board goes with its scene. (No Ref captured in an awaited
        // expression: this compiler destroys such temporaries twice.)
        auto status = [index]() -> std::optional<Piece::Status> {
            TileRegion* board = TileRegion::Instance();
            if (!board || index >= board->pieces.size()) return std::nullopt;
            return board->pieces[index]->status;
        };
        // Up to three attempts, since a drop can miss and send the piece back. An empty status
        // means the board is gone, and it ends the loop as a success would.
        for (int attempt = 0; attempt < 3 && status() && *status() != Piece::Status::OnBoard; ++attempt) {
            // A piece may still be flying, so it has to be back in the tray before it can be
            // grabbed.
            auto inTray = engine::WaitUntil([status] { return !status() || *status() == Piece::Status::OnBottom; });
            co_await inTray;
            // piece and slot are plain pointers into the board; once the status is empty they may
            // not be used.
            if (!status()) break;
            if (keysOnly)
                co_await CarryPiece(piece, slot);
            else
                co_await DragPiece(piece, slot->gameObject().WorldPosition());
            if (Failed()) co_return;
            // Waits for the flight after the release to end, so the loop condition judges where
            // the piece came to rest.
            auto landed = engine::WaitUntil([status] { return !status() || *status() != Piece::Status::OnTween; });
            co_await landed;
        }
        // The last piece ends the level: its scene may already be on its way out.
        if (status() && *status() != Piece::Status::OnBoard) {
            Fail(name + ": piece " + progression::IntText(placed.PieceIndex) + " would not land");
            co_return;
        }
    }
}

// expectPopup is true for a level won for the first time. On a replay the popup is not waited for,
// since a wait for one that stays away would end in a failure.
engine::Routine AutoPlay::AfterCompletion(LevelId id, bool expectPopup) {
    co_await WaitForScene(Scene::LevelSelection);
    if (Failed()) co_return;
    if (expectPopup) {
        const double deadline = Rt().Time().unscaledTime + stepTimeoutSeconds;
        // Another dialog in front does not end the wait: the type has to match.
        while (!(FrontDialog() && FrontDialog()->dialogType == DialogType::LevelComplete)) {
            if (Rt().Time().unscaledTime > deadline) {
                Fail("no completion popup after level " + Name(id));
                co_return;
            }
            co_await engine::NextFrame();
        }
        co_await WaitIdle();
        // The popup's rows come in one after another: a picture waits for the last.
        if (!screenshotDir.empty()) co_await engine::WaitUnscaled(SETTLE_FOR_PICTURE);
        Screenshot("complete_" + Name(id));
    }
    co_await DismissDialogs();
}

// Plays the range in order and stops at the first failure. From 1:59 to 2:2 it plays 1:59, 1:60,
// 2:1 and 2:2; the end is compared before NextLevel runs, so no level past it is opened. Finish is
// reached either way.
engine::Routine AutoPlay::Run() {
    co_await WaitForScene(Scene::Home);
    // The consent notice opens a few frames after the start.
    co_await engine::WaitUnscaled(0.5);
    co_await DismissDialogs();
    for (LevelId id = range.first; !Failed(); id = NextLevel(id)) {
        co_await PlayLevel(id);
        if (Failed() || id == range.last) break;
    }
    Finish();
}

// One level from the menus to the stored save. The time it logs therefore includes the way through
// the menus, not just the play.
engine::Routine AutoPlay::PlayLevel(LevelId id) {
    const double started = Rt().Time().unscaledTime;
    _playing = "in level " + Name(id);
    co_await OpenWorld(id.world);
    if (!Failed()) co_await OpenLevel(id);
    GameManager* game = GameManager::Instance();
    // Read before the level is solved, because winning the newest unlocked level can move this
    // number on and make a first win look like a replay.
    const bool firstTime = game && game->GetUnlockedLevelNumber(id.world) == id.level;
    // Counted now for the log line: by the time it is written, the board has gone with its scene.
    const size_t pieces = TileRegion::Instance() ? TileRegion::Instance()->pieces.size() : 0;
    if (!Failed()) co_await SolveLevel("level " + Name(id));
    if (!Failed()) co_await AfterCompletion(id, firstTime);
    if (Failed()) co_return;
    // The level counts as finished only after its save is no longer being written.
    co_await WaitForStoredSave();
    ++_levelsFinished;
    Log("Level " + Name(id) + " finished" + (firstTime ? "" : " again") + " in " +
        progression::IntText(static_cast<int64_t>((Rt().Time().unscaledTime - started) * 1000)) + " ms (" +
        progression::IntText(static_cast<int64_t>(pieces)) + " pieces)");
}

// The way to the daily puzzle has one more stop than a level's: the card opens a dialog, and that
// dialog's play button opens the level scene.
engine::Routine AutoPlay::OpenDaily() {
    _playing = "in the daily puzzle";
    co_await OpenWorldSelection();
    if (Failed()) co_return;
    DailyCard* card = FindComponent<DailyCard>([](DailyCard&) { return true; });
    if (!card || !card->IsUnlocked()) {
        Fail("the daily puzzle's card is locked");
        co_return;
    }
    co_await TapObject(&card->gameObject());
    const double deadline = Rt().Time().unscaledTime + stepTimeoutSeconds;
    while (!(FrontDialog() && FrontDialog()->dialogType == DialogType::DailyPuzzle)) {
        if (Rt().Time().unscaledTime > deadline) {
            Fail("the daily puzzle's dialog did not open");
            co_return;
        }
        co_await engine::NextFrame();
    }
    co_await WaitIdle();
    Screenshot("daily");
    co_await TapObject(FindByName(FrontDialog()->gameObject(), "PlayButton"));
    co_await WaitForScene(Scene::Level);
}

// Plays today's puzzle once. It differs from PlayLevel in three ways: the level text may not exist
// yet when the scene opens, winning leads back to the world selection, and the completion popup is
// of another type and is required.
engine::Routine AutoPlay::RunDaily() {
    co_await WaitForScene(Scene::Home);
    co_await engine::WaitUnscaled(0.5);
    co_await DismissDialogs();
    // A new player opens the card with the first level.
    if (!Failed() && !DailyCard::IsUnlockedForPlayer()) co_await PlayLevel({1, 1});
    // Taken after the first level a new player may have had to play, so the logged time covers the
    // daily puzzle alone.
    const double started = Rt().Time().unscaledTime;
    if (!Failed()) co_await OpenDaily();
    // The puzzle is made over a few frames after the scene opens.
    const double madeBy = Rt().Time().unscaledTime + stepTimeoutSeconds;
    while (!Failed() && MainController::Instance() && !MainController::Instance()->gameLevel) {
        // Fail does not leave the loop itself; the Failed() test in its condition does, one frame
        // later. The popup wait further down works the same way.
        if (Rt().Time().unscaledTime > madeBy) Fail("the daily puzzle was not made");
        co_await engine::NextFrame();
    }
    MainController* controller = MainController::Instance();
    const int32_t day = controller ? controller->dailyDay : 0;
    const std::string name = "Daily " + daily::FormatDate(daily::DateOfDay(day));
    // Day 0 stands for a scene that is not playing a daily puzzle, and it is also the value when
    // there is no controller.
    if (!Failed() && day == 0) Fail("the level scene does not play the daily puzzle");
    const size_t pieces = TileRegion::Instance() ? TileRegion::Instance()->pieces.size() : 0;
    if (!Failed()) co_await SolveLevel(name);
    if (!Failed()) co_await WaitForScene(Scene::WorldSelection);
    const double deadline = Rt().Time().unscaledTime + stepTimeoutSeconds;
    while (!Failed() && !(FrontDialog() && FrontDialog()->dialogType == DialogType::DailyComplete)) {
        if (Rt().Time().unscaledTime > deadline) Fail("no completion popup after the daily puzzle");
        co_await engine::NextFrame();
    }
    if (!Failed()) {
        co_await WaitIdle();
        if (!screenshotDir.empty()) co_await engine::WaitUnscaled(SETTLE_FOR_PICTURE);
        Screenshot("daily_complete");
        co_await WaitForStoredSave();
        // For a new player the total is 2, since level 1:1 was counted by PlayLevel before.
        ++_levelsFinished;
        Log(name + " finished in " +
            progression::IntText(static_cast<int64_t>((Rt().Time().unscaledTime - started) * 1000)) + " ms (" +
            progression::IntText(static_cast<int64_t>(pieces)) + " pieces)");
        co_await DismissDialogs();
        Screenshot("worlds_after_daily");
    }
    Finish();
}

// Checks the text of --autoplay here and not in ParseAppOptions, so a wrong one is noticed with
// the game already running and ends it through RequestQuit.
void StartAutoPlayIfAsked(const AppOptions& options) {
    if (!options.autoplay) return;
    const bool daily = *options.autoplay == "daily";
    // The daily puzzle gets a default range just to pass the check below; RunDaily does not read
    // it.
    const auto range = daily ? AutoPlayRange{} : ParseAutoPlayRange(*options.autoplay);
    if (!range) {
        engine::Log::Error(
            "[AutoPlay]. --autoplay expects W:L-W:L (worlds 1-4, levels 1-60, in order) or daily, not '" +
            *options.autoplay + "'");
        // The same code as a bad value in ParseAppOptions, so a script can tell wrong usage from a
        // failed self-play, which gives 1.
        if (auto* runtime = engine::Runtime::Instance()) runtime->RequestQuit(2);
        return;
    }
    // Headless self-play draws only the pictures it writes: nobody looks at the other frames, so it runs at the
    // speed of the game logic on the same virtual clock.
    if (auto* runtime = engine::Runtime::Instance(); runtime && runtime->IsHeadless())
        runtime->drawUnseenFrames = options.drawAll;
    // Start reads daily to choose its routine, so it has to be set before Start runs.
    AutoPlay::Create(*range, options.screenshotEveryDir, options.keysOnly).daily = daily;
}

}  // namespace app
