// The level scene on the headless host: pieces dragged with injected pointer events, landings and misses,
// replay, completion, hints, the tutorial fingers and malformed records.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/LevelScene.h"
#include "board/GameState.h"
#include "board/HexGrid.h"
#include "board/MainController.h"
#include "board/Piece.h"
#include "board/Tile.h"
#include "board/TileRegion.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace {

using glm::vec2;
using glm::vec3;

// Four slots in two columns, two vertical dominoes that fill them, and a decoy shaped like the first domino.
constexpr const char* SQUARE_POSITIONS = "0,0|0,1|1,0|1,1|";
// Entries end in '|' and join their addresses with '-'. The last address is not one of the piece's
// cells: "0,0-0,1-2,1" is a domino on (0,0) and (0,1). The trailing "-r" belongs to the decoy,
// which the tests expect to have isExtra set.
constexpr const char* SQUARE_PIECES = "0,0-0,1-2,1|1,0-1,1-6,1|0,0-0,1-10,1-r|";

// Collects log lines for as long as it lives. The sink holds a raw pointer to this object, so the
// destructor has to clear it. It clears the sink rather than restoring an earlier one, so two
// watches must not overlap. Declare it before Start() to catch what is logged while the scene is
// built.
struct LogWatch {
    std::vector<std::string> lines;
    LogWatch() { engine::Log::SetSink(&LogWatch::Receive, this); }
    ~LogWatch() { engine::Log::SetSink(nullptr, nullptr); }
    static void Receive(engine::LogLevel, std::string_view line, void* self) {
        // The line arrives as a view, so it is stored as a string of its own that stays valid
        // after the call.
        static_cast<LogWatch*>(self)->lines.emplace_back(line);
    }
    bool Has(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

// Shared driver for the level tests. A test adjusts GameState first, then calls Start(), and only
// then uses Board(), P() or Slot(), which dereference objects of the built scene without a null
// check. The drag helpers go through pointer events and frame steps, so pieces change state as
// they do in play.
class LevelScene : public testing::Test {
protected:
    // GameState is static and outlives a single test, so the values a scene reads are put back
    // here. Tests that need another world, level or gate value overwrite them before Start().
    void SetUp() override {
        GameState::chosenWorld = 2;  // no tutorial outside world 1
        GameState::chosenLevel = 1;
        GameState::canPlay = true;
    }

    // Builds the level scene around a record (none: the record is missing).
    void Start(std::optional<GameLevel> record) {
        // A fresh host replaces any earlier one, so references taken from a previous scene must
        // not be kept across a second Start().
        host = std::make_unique<engine::HeadlessHost>();
        ASSERT_TRUE(host->Ok());
        app::LevelSceneOptions options;
        options.uiLayers = false;
        // The source ignores the world and level asked for and hands out the same record, so
        // chosenWorld and chosenLevel can vary while the board stays the same.
        options.levelSource = [record](int, int) { return record; };
        host->Rt().RegisterScene(2, "LevelSelection", [] {});
        host->Rt().RegisterScene(3, "Level", [options] { app::BuildLevelScene(options); });
        host->Rt().LoadSceneNow(3);
        host->Step(2);
    }
    // Start() and Start("...", "...") come here, while Start(std::nullopt) picks the overload
    // above, which has no default and so leaves the plain call unambiguous.
    void Start(const char* positions = SQUARE_POSITIONS, const char* pieces = SQUARE_PIECES) {
        Start(GameLevel{positions, pieces});
    }

    TileRegion& Board() { return *TileRegion::instance(); }
    Piece& P(size_t i) { return *Board().pieces.at(i); }
    Tile& Slot(vec2 address) { return *Board().slots.Find(address); }
    vec3 SlotWorld(vec2 address) { return Slot(address).gameObject().WorldPosition(); }
    // The first tile is the anchor: drags are aimed with it, and the other cells follow from its
    // place.
    vec3 Anchor(Piece& p) { return p.tiles.front()->gameObject().WorldPosition(); }

    // Picks the piece up by its anchor cell and lets it go with the anchor at anchorTarget.
    void DragAnchorTo(Piece& p, vec3 anchorTarget) {
        const vec3 touch = Anchor(p);
        // The press needs a frame of its own: beginPosition, upDelta and beginTouchPosition used
        // below belong to the pick-up, so they are read only once the piece is Dragging.
        host->PointerDown(touch);
        host->Step();
        ASSERT_EQ(p.status, Piece::Status::Dragging);
        // A dragged piece stands at beginPosition + upDelta + (finger - beginTouchPosition).
        // Solving that for the finger gives the point that brings the anchor to the target in
        // spite of the lift.
        const vec3 finger = anchorTarget - p.beginPosition - p.upDelta + p.beginTouchPosition;
        // Five moves of one fifth each, a frame apart; the last one, i = 5, reaches the finger
        // position itself, so the release adds no further movement.
        for (int i = 1; i <= 5; ++i) {
            host->PointerMove(touch + (finger - touch) * (static_cast<float>(i) / 5));
            host->Step();
        }
        host->PointerUp(finger);
        // One frame handles the release. The piece is normally still in flight when this returns,
        // so callers use Settle() before looking at where it ended.
        host->Step();
    }
    // Either resting state ends the wait, landed or back in the tray, so a true result does not
    // say which; Land() checks that separately.
    bool Settle(Piece& p) {
        return host->StepUntil([&] { return p.status == Piece::Status::OnBoard || p.status == Piece::Status::OnBottom; });
    }
    // For drops that must succeed. The assertions leave only this helper, not the calling test,
    // which carries on after a failure.
    void Land(Piece& p, vec2 slot) {
        DragAnchorTo(p, SlotWorld(slot));
        ASSERT_TRUE(Settle(p));
        ASSERT_EQ(p.status, Piece::Status::OnBoard);
    }

    std::unique_ptr<engine::HeadlessHost> host;
};

TEST_F(LevelScene, BuildsTheBoardAndTheTrayFromTheRecord) {
    Start();
    EXPECT_EQ(Board().slots.size(), 4u);
    ASSERT_EQ(Board().pieces.size(), 3u);
    EXPECT_TRUE(P(2).isExtra);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(P(i).id, static_cast<int>(i));
        EXPECT_EQ(P(i).status, Piece::Status::OnBottom);
        EXPECT_TRUE(P(i).shadows->ActiveSelf());
        EXPECT_FLOAT_EQ(P(i).gameObject().localScale.x, hexgrid::SCALED_TILE);
        // A piece in the tray rests with its anchor cell, not its middle, on its background.
        EXPECT_NEAR(glm::length(Anchor(P(i)) - P(i).bottomBackground->gameObject().WorldPosition()), 0.0f, 1e-4f);
    }
    // The cells are centred on the board area, the tray on its own.
    vec3 centre{0, 0, 0};
    // Each slot adds a quarter of its position, so the sum over the four is their mean.
    for (vec2 a : {vec2{0, 0}, vec2{0, 1}, vec2{1, 0}, vec2{1, 1}}) centre += SlotWorld(a) / 4.0f;
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 1.5f, 1e-3f);
}

struct ReleaseCase {
    const char* name;
    vec3 offset;  // world units from the target slot
    bool lands;
};

// Combines the level fixture with a release offset, so that each case runs on a newly built scene.
class LevelSceneRelease : public LevelScene, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(LevelSceneRelease, LandsOnlyCloserThanPointFourToAFreeSlot) {
    Start();
    Piece& domino = P(0);
    // The offset shifts the whole piece, so both cells miss their slots by the same distance.
    DragAnchorTo(domino, SlotWorld({0, 0}) + GetParam().offset);
    ASSERT_TRUE(Settle(domino));
    host->StepSeconds(0.3);  // the scale may settle a little after the flight
    if (GetParam().lands) {
        EXPECT_EQ(domino.status, Piece::Status::OnBoard);
        EXPECT_TRUE(Slot({0, 0}).hasCover);
        EXPECT_TRUE(Slot({0, 1}).hasCover);
        // The covered addresses keep the order of the piece's cells, anchor first.
        EXPECT_EQ(domino.boardPositions, (std::vector<vec2>{{0, 0}, {0, 1}}));
        EXPECT_EQ(domino.tiles[1]->boardPosition, vec2(0, 1));
        // Even the case released 0.39 away ends on the slot itself: landing snaps the piece
        // instead of leaving it where it was dropped.
        EXPECT_NEAR(glm::length(Anchor(domino) - SlotWorld({0, 0})), 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(domino.gameObject().localScale.x, 0.9f);
        EXPECT_FALSE(domino.shadows->ActiveSelf());
    } else {
        EXPECT_EQ(domino.status, Piece::Status::OnBottom);
        EXPECT_FALSE(Slot({0, 0}).hasCover);
        EXPECT_NEAR(glm::length(Anchor(domino) - domino.bottomBackground->gameObject().WorldPosition()), 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(domino.gameObject().localScale.x, hexgrid::SCALED_TILE);
        EXPECT_TRUE(domino.shadows->ActiveSelf());
    }
    // Highlights are gone once the piece is let go.
    for (const auto& marker : Board().gameObject().FindChild("Highlights")->Children()) EXPECT_FALSE(marker->ActiveSelf());
}

// Two cases bracket the 0.4 limit by 0.01 on either side: 0.39 lands and 0.41 goes home. The case
// names become part of the test names, so they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Releases, LevelSceneRelease,
                         testing::Values(ReleaseCase{"on_the_slot", {0, 0, 0}, true},
                                         ReleaseCase{"just_inside", {0.39f, 0, 0}, true},
                                         ReleaseCase{"just_outside", {-0.41f, 0, 0}, false},
                                         ReleaseCase{"far_away", {0, -3, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelScene, HighlightsFollowTheDragAndShowOnlyFullMatches) {
    Start();
    Piece& domino = P(0);
    const vec3 touch = Anchor(domino);
    host->PointerDown(touch);
    host->Step();
    // Markers stay in the scene while hidden, so counting children would not do; the active ones
    // are counted.
    auto activeMarkers = [&] {
        int n = 0;
        for (const auto& m : Board().gameObject().FindChild("Highlights")->Children()) n += m->ActiveSelf() ? 1 : 0;
        return n;
    };
    // The same finger calculation as in DragAnchorTo, written out because the pointer has to stay
    // down while the markers are checked.
    const vec3 finger = SlotWorld({0, 0}) - domino.beginPosition - domino.upDelta + domino.beginTouchPosition;
    host->PointerMove(finger);
    host->Step();
    // One marker for each cell of the domino, on (0,0) and (0,1).
    EXPECT_EQ(activeMarkers(), 2);
    // Anchor over (0,1): the second cell would need (0,2), which is no slot.
    host->PointerMove(finger + (SlotWorld({0, 1}) - SlotWorld({0, 0})));
    host->Step();
    EXPECT_EQ(activeMarkers(), 0);
    EXPECT_EQ(domino.matches.size(), 1u);  // the slot found before the missing one
    host->PointerUp(finger);
    host->Step();
}

TEST_F(LevelScene, PickingUpFromTheBoardFreesItsSlotsAtOnce) {
    Start();
    Piece& domino = P(0);
    Land(domino, {0, 0});
    host->PointerDown(Anchor(domino));
    host->Step();
    EXPECT_EQ(domino.status, Piece::Status::Dragging);
    // The slots are freed on the frame of the pick-up, before any movement, so the piece can be
    // dropped on its own former place.
    EXPECT_FALSE(Slot({0, 0}).hasCover);
    EXPECT_FALSE(Slot({0, 1}).hasCover);
    EXPECT_TRUE(domino.boardPositions.empty());
    // A release without movement sends it back to the tray...
    host->PointerUp(Anchor(domino));
    host->Step();
    ASSERT_TRUE(Settle(domino));
    EXPECT_EQ(domino.status, Piece::Status::OnBottom);
    // ...and the freed place takes it again.
    Land(domino, {0, 0});
    EXPECT_TRUE(Slot({0, 1}).hasCover);
}

TEST_F(LevelScene, ReplaySendsBoardPiecesHomeButNotOneInFlight) {
    // The third domino's slots in column 3 stay empty, so landing the first two pieces does not
    // solve the board and close the gate in the middle of the replay.
    Start("0,0|0,1|1,0|1,1|3,0|3,1|", "0,0-0,1-2,1|1,0-1,1-6,1|3,0-3,1-10,1|");
    Land(P(0), {0, 0});
    // P(1) is let go near its place and is still flying there when the replay starts.
    DragAnchorTo(P(1), SlotWorld({1, 0}) + vec3{0.3f, 0, 0});
    // An offset of 0.3 is inside the 0.4 limit, so this flight is bound for the slot rather than
    // the tray.
    ASSERT_EQ(P(1).status, Piece::Status::OnTween);
    MainController::instance()->Replay();
    // Checked without a step in between: Replay() frees the slots within the call, while the piece
    // itself still has to fly home.
    EXPECT_FALSE(Slot({0, 0}).hasCover);
    EXPECT_EQ(P(0).status, Piece::Status::OnTween);
    // Both outcomes are awaited together: the landed piece reaches the tray and the one in flight
    // completes its landing.
    ASSERT_TRUE(host->StepUntil([&] { return P(0).status == Piece::Status::OnBottom && P(1).status == Piece::Status::OnBoard; }));
    EXPECT_TRUE(Slot({1, 0}).hasCover);
    EXPECT_NEAR(glm::length(Anchor(P(0)) - P(0).bottomBackground->gameObject().WorldPosition()), 0.0f, 1e-4f);
    EXPECT_EQ(P(2).status, Piece::Status::OnBottom);
    EXPECT_TRUE(GameState::canPlay);
}

TEST_F(LevelScene, ASolvedBoardFadesReportsItsCellsAndReturnsToLevelSelection) {
    LogWatch log;
    Start();
    const int before = host->Rt().ActiveSceneIndex();
    Land(P(0), {0, 0});
    EXPECT_TRUE(GameState::canPlay);
    Land(P(1), {1, 0});
    EXPECT_FALSE(GameState::canPlay);
    // Unlocked at once; the level was the highest unlocked one of a fresh game.
    EXPECT_EQ(MainController::instance()->Services().GetUnlockedLevelNumber(2), 2);
    // No piece can be picked up any more.
    host->PointerDown(Anchor(P(2)));
    host->Step();
    EXPECT_EQ(P(2).status, Piece::Status::OnBottom);
    host->PointerUp(Anchor(P(2)));
    // The cells fade out, the last one 0.03 s after the others, each over 0.5 s.
    host->StepSeconds(0.3);
    EXPECT_GT(P(0).tiles[0]->image->color.a, 0.0f);
    // About 0.65 s have now passed, beyond the 0.03 + 0.5 = 0.53 s that the last cell needs, yet
    // short of the 0.82 s return.
    host->StepSeconds(0.35);
    for (size_t i = 0; i < 2; ++i)
        for (Tile* cell : P(i).tiles) EXPECT_FLOAT_EQ(cell->image->color.a, 0.0f);
    // 0.7 + 0.03 x 4 cells = 0.82 s after the last landing the level selection is loaded.
    EXPECT_EQ(host->Rt().ActiveSceneIndex(), before);
    // Brings the total to about 0.87 s, just past the return at 0.82 s.
    host->StepSeconds(0.82 - 0.65 + 0.05);
    EXPECT_EQ(host->Rt().ActiveSceneIndex(), 2);
    EXPECT_EQ(GameState::chosenLevel, 2);
    host->Step(2);
    // The scene was built with uiLayers off, so the request for the popup is observed through this
    // log line.
    EXPECT_TRUE(log.Has("cannot show dialog LevelComplete"));
}

TEST_F(LevelScene, TheReturnWaitsPointSevenPlusPointZeroThreePerCell) {
    // Twenty covered cells: 0.7 + 0.6 = 1.3 s.
    std::string positions;
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 4; ++r) positions += std::to_string(c) + "," + std::to_string(r) + "|";
    std::string pieces;
    // For c = 2 this gives "2,0-2,1-2,2-2,3-7,1|": a column of four cells, then the separate last
    // address with 3 x 2 + 1 = 7.
    for (int c = 0; c < 5; ++c) pieces += std::to_string(c) + ",0-" + std::to_string(c) + ",1-" + std::to_string(c) + ",2-" +
                                          std::to_string(c) + ",3-" + std::to_string(3 * c + 1) + ",1|";
    Start(positions.c_str(), pieces.c_str());
    for (int c = 0; c < 4; ++c) Land(P(static_cast<size_t>(c)), {c, 0});
    Piece& last = P(4);
    DragAnchorTo(last, SlotWorld({4, 0}));
    // Waits for the gate to close instead of using Land(), so the time below counts from the frame
    // that solves the board.
    ASSERT_TRUE(host->StepUntil([&] { return !GameState::canPlay; }));
    // Checks at 1.25 s and then at 1.35 s enclose the expected 1.3 s.
    host->StepSeconds(1.3 - 0.05);
    EXPECT_EQ(host->Rt().ActiveSceneIndex(), 3);
    host->StepSeconds(0.1);
    EXPECT_EQ(host->Rt().ActiveSceneIndex(), 2);
}

TEST_F(LevelScene, ADecoyCanCompleteTheBoardAndItsCellsAreCounted) {
    Start();
    // Completion depends on the slots being covered, not on which piece covers them; the first
    // domino stays in the tray.
    Land(P(2), {0, 0});  // the decoy on the first domino's place
    Land(P(1), {1, 0});
    EXPECT_FALSE(GameState::canPlay);
    const std::vector<Tile*> cells = Board().GetTileOnBoard();
    EXPECT_EQ(cells.size(), Board().slots.size());
}

TEST_F(LevelScene, ReplayingAFinishedLevelWithoutACharge_NoPopupButTheNextLevelIsChosen) {
    LogWatch log;
    Start();
    // Services are reached through the scene's controller, so this has to follow Start(). With
    // level 5 unlocked, finishing level 1 is a repeat and must not change the number.
    MainController::instance()->Services().SetUnlockedLevelNumber(2, 5);
    Land(P(0), {0, 0});
    Land(P(1), {1, 0});
    EXPECT_EQ(MainController::instance()->Services().GetUnlockedLevelNumber(2), 5);
    host->StepSeconds(1.0);
    EXPECT_EQ(host->Rt().ActiveSceneIndex(), 2);
    EXPECT_EQ(GameState::chosenLevel, 2);
    host->Step(3);
    // The shorter text also matches "cannot show dialog LevelComplete", so a failed attempt to
    // open the popup would be noticed too.
    EXPECT_FALSE(log.Has("dialog LevelComplete"));
}

TEST_F(LevelScene, TheLastLevelStaysChosenAfterCompletion) {
    GameState::chosenLevel = hexgrid::MAX_LEVEL;
    Start();
    // Makes the last level the highest unlocked one, so this counts as a first completion: the
    // unlocked number goes one past MAX_LEVEL while chosenLevel stays within range.
    MainController::instance()->Services().SetUnlockedLevelNumber(2, hexgrid::MAX_LEVEL);
    Land(P(0), {0, 0});
    Land(P(1), {1, 0});
    EXPECT_EQ(MainController::instance()->Services().GetUnlockedLevelNumber(2), hexgrid::MAX_LEVEL + 1);
    host->StepSeconds(1.0);
    EXPECT_EQ(GameState::chosenLevel, hexgrid::MAX_LEVEL);
}

TEST_F(LevelScene, AHintIsSpentOnlyWhenOneIsShownAndHintsTakeNoTouches) {
    LogWatch log;
    Start();
    MainController& controller = *MainController::instance();
    engine::Text* counter = host->Find("LevelCanvas")->FindChild("HintButton")->FindChild("Value")->GetComponent<engine::Text>();
    EXPECT_EQ(counter->GetText(), "3");
    controller.ShowHint();
    ASSERT_EQ(Board().hintPieces.size(), 1u);
    Piece& hint = *Board().hintPieces[0];
    EXPECT_EQ(controller.Services().HintsCount(), 2);
    EXPECT_EQ(counter->GetText(), "2");
    EXPECT_EQ(hint.id, 0);
    // No frame has run since ShowHint(), so the hint still has its starting scale; 0.4 s later it
    // has grown to full size.
    EXPECT_FLOAT_EQ(hint.gameObject().localScale.x, TileRegion::HINT_START_SCALE);
    host->StepSeconds(0.4);
    EXPECT_FLOAT_EQ(hint.gameObject().localScale.x, 1.0f);
    EXPECT_NEAR(glm::length(hint.gameObject().WorldPosition() - SlotWorld({0, 0})), 0.0f, 1e-4f);
    // A touch on the hint reaches nothing: no piece lies under it.
    host->PointerDown(hint.tiles[1]->gameObject().WorldPosition());
    host->Step();
    EXPECT_EQ(hint.status, Piece::Status::OnBottom);
    host->PointerUp(hint.tiles[1]->gameObject().WorldPosition());
    host->Step();
    // Second hint, then nothing left to show: the count stays.
    controller.ShowHint();
    EXPECT_EQ(controller.Services().HintsCount(), 1);
    // Two hints are already out and the only piece left is the extra one, which is not offered as
    // a hint.
    controller.ShowHint();
    EXPECT_EQ(Board().hintPieces.size(), 2u);
    EXPECT_EQ(controller.Services().HintsCount(), 1);
    // Out of hints: the shop is asked for and nothing is spent.
    controller.AddHint(-1);
    controller.ShowHint();
    EXPECT_EQ(controller.Services().HintsCount(), 0);
    EXPECT_TRUE(log.Has("cannot show dialog Shop"));
    // Hints go away with a solved board.
    Land(P(0), {0, 0});
    Land(P(1), {1, 0});
    EXPECT_TRUE(Board().hintPieces.empty());
    // The list is empty as soon as the board is solved, but the hint objects are looked for only
    // after a frame, when their removal has taken effect.
    host->Step();
    EXPECT_EQ(Board().gameObject().FindChild("HintPieces")->ChildCount(), 0u);
}

TEST_F(LevelScene, TheTutorialMovesFromTheFirstFingerToTheSecondWithEachLanding) {
    // World 1 with level 1 from SetUp() and nothing finished yet is the combination that brings up
    // the tutorial.
    GameState::chosenWorld = 1;
    Start();
    engine::GameObject* finger1 = host->Find("LevelCanvas")->FindChild("TutorialFinger1");
    engine::GameObject* finger2 = host->Find("LevelCanvas")->FindChild("TutorialFinger2");
    EXPECT_TRUE(finger1->ActiveSelf());
    EXPECT_FALSE(finger2->ActiveSelf());
    ASSERT_EQ(Board().hintPieces.size(), 1u);  // a free hint
    // The tutorial's own hint is not charged: the count stays at its starting 3.
    EXPECT_EQ(MainController::instance()->Services().HintsCount(), 3);
    // A missed drop does not move the tutorial on.
    DragAnchorTo(P(0), SlotWorld({0, 0}) + vec3{0, -3, 0});
    ASSERT_TRUE(Settle(P(0)));
    EXPECT_TRUE(finger1->ActiveSelf());
    Land(P(0), {0, 0});
    EXPECT_FALSE(finger1->ActiveSelf());
    EXPECT_TRUE(finger2->ActiveSelf());
    EXPECT_EQ(Board().hintPieces.size(), 2u);
    // The second hint shows the piece that the second finger is about, id 1.
    EXPECT_EQ(Board().hintPieces[1]->id, 1);
    Land(P(1), {1, 0});
    EXPECT_FALSE(finger2->ActiveSelf());
}

TEST_F(LevelScene, NoTutorialOnceTheFirstLevelIsDoneOrInOtherWorlds) {
    // Level 1 is chosen here as well, so the level number alone does not start the tutorial.
    Start();  // world 2
    EXPECT_FALSE(host->Find("LevelCanvas")->FindChild("TutorialFinger1")->ActiveSelf());
    EXPECT_TRUE(Board().hintPieces.empty());
}

TEST_F(LevelScene, AMissingRecordBuildsNothingAndLeavesTheGateAlone) {
    GameState::chosenWorld = 1;
    // Set to the opposite of SetUp()'s value, so a scene that opened the gate without a record
    // would be caught. World 1 likewise makes a wrongly started tutorial visible.
    GameState::canPlay = false;
    Start(std::nullopt);
    EXPECT_TRUE(Board().slots.empty());
    EXPECT_TRUE(Board().pieces.empty());
    EXPECT_FALSE(GameState::canPlay);
    EXPECT_FALSE(host->Find("LevelCanvas")->FindChild("TutorialFinger1")->ActiveSelf());
}

// The three counts tell how far the build got before it stopped, since what was made before the
// fault is kept.
struct MalformedCase {
    const char* name;
    const char* positions;
    const char* pieces;
    size_t backings;  // second-layer cells built
    size_t slots;
    size_t pieceCount;
    const char* logged;  // the offending entry, as logged
};

class LevelSceneMalformed : public LevelScene, public testing::WithParamInterface<MalformedCase> {};

// Backings, slots and pieces are built in that order. "0,x" already stops the backings after one,
// so no slots follow. The repeated "0,0" passes as a backing, giving 4, but stops the slots after
// 2, and no pieces follow. A piece with one address has no cell left, so only the piece before it
// remains.
TEST_P(LevelSceneMalformed, StopsWhereTheFaultIsAndLogsTheRecordAndEntry) {
    LogWatch log;
    const MalformedCase& c = GetParam();
    Start(c.positions, c.pieces);
    size_t backings = 0;
    // The comparison adds 1 for a match and 0 otherwise; other children of BoardCells are left
    // out.
    for (const auto& child : Board().gameObject().FindChild("BoardCells")->Children()) backings += child->Name() == "SlotBacking";
    EXPECT_EQ(backings, c.backings);
    EXPECT_EQ(Board().slots.size(), c.slots);
    EXPECT_EQ(Board().pieces.size(), c.pieceCount);
    EXPECT_TRUE(log.Has("Levels/World_2/Level_1")) << "the record's name";
    EXPECT_TRUE(log.Has(c.logged)) << "the offending entry";
    host->Step(3);  // and the scene keeps running
}

INSTANTIATE_TEST_SUITE_P(
    Records, LevelSceneMalformed,
    testing::Values(MalformedCase{"bad_number", "0,0|0,x|1,0|", "0,0-2,1|", 1, 0, 0, "'0,x'"},
                    MalformedCase{"too_few_fields", "0,0|0,1|7|", "0,0-2,1|", 2, 0, 0, "'7'"},
                    MalformedCase{"repeated_slot", "0,0|0,1|0,0|1,0|", "0,0-2,1|", 4, 2, 0, "'0,0'"},
                    MalformedCase{"piece_without_cell", SQUARE_POSITIONS, "0,0-0,1-2,1|4,2|1,0-1,1-6,1|", 4, 4, 1, "'4,2'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelScene, TheScreenShowsTheBoardAndColouredPieces) {
    Start();
    host->Step(2);
    host->Rt().Render();
    const auto pixels = host->Rt().Device().ReadPixels();
    ASSERT_TRUE(pixels);
    // Reads the colour at a world point, with four bytes to a pixel and rows found by pitch, which
    // may be longer than the visible width. There is no range check, so the point must be on the
    // screen.
    auto at = [&](vec3 world) {
        const engine::Vec2 s = host->WorldToScreen(world);
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        const auto* p = static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch + x * 4;
        return engine::Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
    };
    const engine::Color slot = at(SlotWorld({0, 0}));
    const engine::Color background = at({-3.2f, 0.0f, 0.0f});
    EXPECT_GT(slot.r + slot.g + slot.b, background.r + background.g + background.b) << "slots are lighter than the backdrop";
    // Piece 0 is sunflower yellow.
    const engine::Color piece = at(Anchor(P(0)));
    // Bounds instead of exact values: high red and green with lower blue is enough to recognise
    // yellow.
    EXPECT_GT(piece.r, 0.7f);
    EXPECT_GT(piece.g, 0.55f);
    EXPECT_LT(piece.b, 0.5f);
}

}  // namespace
