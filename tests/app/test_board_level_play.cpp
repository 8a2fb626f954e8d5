// The level controller against the game's own objects: completion (unlock, fade, the wait, the return to the
// level selection and the completion popup or none), hints spent through GameManager, the first level's
// tutorial, a missing record, and a level started straight from the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/LevelSceneFixture.h"
#include "dialogs/GameUIManager.h"
#include "dialogs/Toast.h"
#include "services/localization/Localization.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/board/BoardArt.h"
#include "game/board/MainController.h"
#include "game/progression/Player.h"
#include "rules/Scene.h"
#include "rules/level/HexGrid.h"
#include "services/localization/Localization.h"
#include <glm/geometric.hpp>

using namespace services;

namespace {

using namespace boardtest;
using LevelPlay = LevelSceneTest;

struct CompletionCase {
    const char* name;
    int level;
    int unlockedBefore;
    int winAgainBefore;
    int unlockedAfter;
    int chosenAfter;
    bool popup;
    bool showRoomPoints;
    int winAgainAfter;
};

class LevelPlayCompletion : public LevelPlay, public testing::WithParamInterface<CompletionCase> {};

TEST_P(LevelPlayCompletion, UnlocksWaitsReturnsToLevelSelectionAndOpensThePopupWhenDue) {
    const CompletionCase& c = GetParam();
    GameState::chosenLevel = c.level;
    prepareGame = [&c](GameManager& game) {
        game.SetUnlockedLevelNumber(2, c.unlockedBefore);
        for (int i = 0; i < c.winAgainBefore; ++i) game.Player().IncWinAgain();
    };
    Start();
    SolveSquare();
    // Unlocked at the moment of completion, before the scene changes.
    EXPECT_EQ(Game().GetUnlockedLevelNumber(2), c.unlockedAfter);
    EXPECT_FALSE(GameState::canPlay);
    // 0.7 + 0.03 x 4 cells after the last landing the level selection is loaded.
    host->StepSeconds(0.82 - 0.05);
    EXPECT_EQ(host->Rt().ActiveSceneIndex(), SceneIndex(Scene::Level));
    EXPECT_FALSE(DialogShowing(DialogType::LevelComplete));
    host->StepSeconds(0.1);
    EXPECT_EQ(host->Rt().ActiveSceneIndex(), SceneIndex(Scene::LevelSelection));
    EXPECT_EQ(GameState::chosenLevel, c.chosenAfter);
    EXPECT_EQ(LevelCompletePopup::ShowRoomPoints, c.showRoomPoints);
    EXPECT_EQ(Game().Player().WinAgainCount(), c.winAgainAfter);
    host->Step(2);
    EXPECT_EQ(DialogShowing(DialogType::LevelComplete), c.popup);
    // A level solved again without a charge pays nothing, and a word says why instead of the popup.
    ASSERT_NE(Toast::Instance(), nullptr);
    if (!c.popup) {
        EXPECT_TRUE(Toast::Instance()->IsShowing());
        EXPECT_EQ(Toast::Instance()->CurrentMessage(), Localization::Localize("Celebrate/Replayed"));
    }
    if (c.popup && c.showRoomPoints) {
        EXPECT_EQ(Game().MapsFinishedCount(), 1) << "the popup pays for the level";
    }
}

INSTANTIATE_TEST_SUITE_P(Completions, LevelPlayCompletion,
                         testing::Values(CompletionCase{"first_time", 1, 1, 0, 2, 2, true, true, 0},
                                         CompletionCase{"last_level_first_time", 60, 60, 0, 61, 60, true, true, 0},
                                         CompletionCase{"again_without_charge", 1, 5, 0, 5, 2, false, false, 0},
                                         CompletionCase{"again_with_a_charge", 1, 5, 2, 5, 2, true, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelPlay, ASolvedBoardFadesItsCellsAndTakesNoMoreTouches) {
    Start();
    Land(P(0), {0, 0});
    EXPECT_TRUE(GameState::canPlay);
    Land(P(1), {1, 0});
    EXPECT_FALSE(GameState::canPlay);
    host->PointerDown(Anchor(P(2)));
    host->Step();
    EXPECT_EQ(P(2).status, Piece::Status::OnBottom);
    host->PointerUp(Anchor(P(2)));
    // The cells fade out one after another, each over 0.5 s; the tray's decoy stays.
    host->StepSeconds(0.3);
    EXPECT_GT(P(0).tiles[0]->image->color.a, 0.0f);
    host->StepSeconds(0.35);
    for (size_t i = 0; i < 2; ++i)
        for (Tile* cell : P(i).tiles) EXPECT_FLOAT_EQ(cell->image->color.a, 0.0f);
    EXPECT_FLOAT_EQ(P(2).tiles[0]->image->color.a, 1.0f);
}

TEST_F(LevelPlay, TheReturnWaitsPointSevenPlusPointZeroThreePerCell) {
    // Twenty covered cells: 0.7 + 0.6 = 1.3 s.
    std::string positions;
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 4; ++r) positions += std::to_string(c) + "," + std::to_string(r) + "|";
    std::string pieces;
    for (int c = 0; c < 5; ++c)
        pieces += std::to_string(c) + ",0-" + std::to_string(c) + ",1-" + std::to_string(c) + ",2-" +
                  std::to_string(c) + ",3-" + std::to_string(3 * c + 1) + ",1|";
    Start(positions.c_str(), pieces.c_str());
    for (int c = 0; c < 4; ++c) Land(P(static_cast<size_t>(c)), {c, 0});
    DragAnchorTo(P(4), SlotWorld({4, 0}));
    ASSERT_TRUE(host->StepUntil([&] { return !GameState::canPlay; }));
    host->StepSeconds(1.3 - 0.05);
    EXPECT_EQ(host->Rt().ActiveSceneIndex(), SceneIndex(Scene::Level));
    host->StepSeconds(0.1);
    EXPECT_EQ(host->Rt().ActiveSceneIndex(), SceneIndex(Scene::LevelSelection));
}

TEST_F(LevelPlay, AHintIsSpentOnlyWhenOneIsShownAndHintsTakeNoTouches) {
    Start();
    MainController& controller = *MainController::Instance();
    engine::Text* counter = OnCanvas("HintButton")->FindChild("Value")->GetComponent<engine::Text>();
    EXPECT_EQ(counter->GetText(), "3") << "a new player's hints";
    controller.ShowHint();
    ASSERT_EQ(Board().hintPieces.size(), 1u);
    Piece& hint = *Board().hintPieces[0];
    EXPECT_EQ(Game().HintsCount(), 2);
    EXPECT_EQ(counter->GetText(), "2");
    EXPECT_EQ(hint.id, 0);
    EXPECT_FLOAT_EQ(hint.gameObject().localScale.x, TileRegion::HINT_START_SCALE);
    host->StepSeconds(0.4);
    EXPECT_FLOAT_EQ(hint.gameObject().localScale.x, 1.0f);
    EXPECT_NEAR(glm::length(hint.gameObject().WorldPosition() - SlotWorld({0, 0})), 0.0f, 1e-4f);
    // A touch on the hint reaches nothing: no piece lies under it, and the hint does not move.
    const vec3 hintAt = hint.gameObject().WorldPosition();
    host->PointerDown(hint.tiles[1]->gameObject().WorldPosition());
    host->PointerMove(hint.tiles[1]->gameObject().WorldPosition() + vec3{0, -2, 0});
    host->Step();
    EXPECT_EQ(hint.status, Piece::Status::OnBottom);
    EXPECT_EQ(hint.gameObject().WorldPosition(), hintAt);
    host->PointerUp(hint.tiles[1]->gameObject().WorldPosition());
    host->Step();
    // Second hint, then nothing left to show: the count stays.
    controller.ShowHint();
    EXPECT_EQ(Game().HintsCount(), 1);
    controller.ShowHint();
    EXPECT_EQ(Board().hintPieces.size(), 2u);
    EXPECT_EQ(Game().HintsCount(), 1);
    // Nothing left to show: the toast says so.
    ASSERT_NE(Toast::Instance(), nullptr);
    EXPECT_EQ(Toast::Instance()->CurrentMessage(), Localization::Localize("Hint/NothingLeft"));
    // Out of hints with no store that can sell them: no shop of empty rows, the toast says how to earn hints,
    // and nothing is spent.
    controller.AddHint(-1);
    EXPECT_EQ(counter->GetText(), "0");
    host->StepSeconds(5);
    controller.ShowHint();
    host->Step();
    EXPECT_EQ(Game().HintsCount(), 0);
    EXPECT_FALSE(DialogShowing(DialogType::Shop));
    EXPECT_EQ(Toast::Instance()->CurrentMessage(), Localization::Localize("Hint/HowToEarn"));
    host->StepSeconds(0.5);
    // Hints go away with a solved board.
    SolveSquare();
    EXPECT_TRUE(Board().hintPieces.empty());
    host->Step();
    EXPECT_EQ(Board().gameObject().FindChild("HintPieces")->ChildCount(), 0u);
}

TEST_F(LevelPlay, AMisplacedPieceWithNoFreePlaceIsPassedOverWithoutSpending) {
    // A (a domino) lies on B's column; A's own place is taken by a decoy of its shape, so A's hint has nowhere
    // to go. The hint goes to B in the tray, and after that there is nothing to show.
    Start("0,0|0,1|2,0|2,1|2,2|", "0,0-0,1-2,1|2,0-2,1-2,2-6,1|0,0-0,1-10,1-r|");
    Land(P(2), {0, 0});
    Land(P(0), {2, 0});
    MainController& controller = *MainController::Instance();
    controller.ShowHint();
    ASSERT_EQ(Board().hintPieces.size(), 1u);
    EXPECT_EQ(Board().hintPieces[0]->id, 1);
    EXPECT_EQ(Game().HintsCount(), 2);
    controller.ShowHint();
    EXPECT_EQ(Board().hintPieces.size(), 1u);
    EXPECT_EQ(Game().HintsCount(), 2) << "no hint shown, none spent";
}

TEST_F(LevelPlay, HintsBoughtDuringTheLevelShowOnTheCounterTheNextFrame) {
    Start();
    engine::Text* counter = OnCanvas("HintButton")->FindChild("Value")->GetComponent<engine::Text>();
    Game().IncHintsCount(5);
    GameManager::HintsBuyedByPurchaseEvent.Invoke();
    EXPECT_EQ(counter->GetText(), "3") << "not within the purchase callback";
    host->Step();
    EXPECT_EQ(counter->GetText(), "8");
}

TEST_F(LevelPlay, TheTutorialMovesFromTheFirstFingerToTheSecondWithEachLanding) {
    GameState::chosenWorld = 1;
    Start();
    engine::GameObject* finger1 = OnCanvas("TutorialFinger1");
    engine::GameObject* finger2 = OnCanvas("TutorialFinger2");
    EXPECT_TRUE(finger1->ActiveSelf());
    EXPECT_FALSE(finger2->ActiveSelf());
    ASSERT_EQ(Board().hintPieces.size(), 1u);
    EXPECT_EQ(Game().HintsCount(), 3) << "the tutorial's hints are free";
    // A missed drop does not move the tutorial on.
    DragAnchorTo(P(0), SlotWorld({0, 0}) + vec3{0, -3, 0});
    ASSERT_TRUE(Settle(P(0)));
    EXPECT_TRUE(finger1->ActiveSelf());
    Land(P(0), {0, 0});
    EXPECT_FALSE(finger1->ActiveSelf());
    EXPECT_TRUE(finger2->ActiveSelf());
    ASSERT_EQ(Board().hintPieces.size(), 2u);
    EXPECT_EQ(Board().hintPieces[1]->id, 1);
    EXPECT_NE(Board().hintPieces[1]->tiles[0]->image->sprite, boardart::PlainPieceCell())
        << "coloured in the frame it appears";
    EXPECT_EQ(Game().HintsCount(), 3);
    Land(P(1), {1, 0});
    EXPECT_FALSE(finger2->ActiveSelf());
}

// The finger shows the drag without hiding what it is about: neither the piece in the tray nor its place on the
// board lies under the drawn hand, at the start or at the end of the move.
TEST_F(LevelPlay, TheTutorialFingerLeavesThePieceAndItsPlaceInView) {
    GameState::chosenWorld = 1;
    Start();
    engine::GameObject* finger = OnCanvas("TutorialFinger1");
    ASSERT_EQ(Board().hintPieces.size(), 1u);
    const Piece& hint = *Board().hintPieces.back();
    Piece& piece = P(static_cast<size_t>(hint.id));
    auto covered = [&](vec3 point) {
        engine::Vec2 c[4];
        finger->GetComponent<engine::Image>()->WorldCorners(c);
        return point.x > std::min(c[0].x, c[2].x) && point.x < std::max(c[0].x, c[2].x) &&
               point.y > std::min(c[0].y, c[2].y) && point.y < std::max(c[0].y, c[2].y);
    };
    host->StepSeconds(0.75);  // faded in over the piece
    ASSERT_GT(engine::GetAlpha(*finger), 0.9f);
    for (const Tile* cell : piece.tiles) EXPECT_FALSE(covered(cell->gameObject().WorldPosition()));
    const vec3 start = finger->WorldPosition();
    host->StepSeconds(1.25);  // the move is over, the finger rests at the place
    ASSERT_GT(glm::length(finger->WorldPosition() - start), 0.5f);
    for (vec2 address : hint.defaultPositions)
        EXPECT_FALSE(covered(SlotWorld(address))) << address.x << "," << address.y;
}

struct TutorialCase {
    const char* name;
    int world;
    int unlockedInWorldOne;
    bool shown;
};

class LevelPlayTutorial : public LevelPlay, public testing::WithParamInterface<TutorialCase> {};

TEST_P(LevelPlayTutorial, OnlyInWorldOneBeforeItsFirstLevelIsDone) {
    const TutorialCase& c = GetParam();
    GameState::chosenWorld = c.world;
    prepareGame = [&c](GameManager& game) { game.SetUnlockedLevelNumber(1, c.unlockedInWorldOne); };
    Start();
    EXPECT_EQ(OnCanvas("TutorialFinger1")->ActiveSelf(), c.shown);
    EXPECT_EQ(Board().hintPieces.size(), c.shown ? 1u : 0u);
    EXPECT_EQ(Game().HintsCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(Worlds, LevelPlayTutorial,
                         testing::Values(TutorialCase{"first_level_never_done", 1, 1, true},
                                         TutorialCase{"first_level_done", 1, 2, false},
                                         TutorialCase{"another_world", 2, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelPlay, StartedStraightIntoTheLevelTheCounterAndTutorialWaitForTheSavedGame) {
    // The command line's --level 1:1: the application object is made with the level and reads the saved game
    // after the level has started.
    GameState::chosenWorld = 1;
    Start(SQUARE_POSITIONS, SQUARE_PIECES, Launch::StraightIntoTheLevel);
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(OnCanvas("HintButton")->FindChild("Value")->GetComponent<engine::Text>()->GetText(), "3");
    EXPECT_TRUE(OnCanvas("TutorialFinger1")->ActiveSelf());
    EXPECT_EQ(Board().hintPieces.size(), 1u);
}

TEST_F(LevelPlay, AMissingRecordBuildsNothingAndLeavesTheGateAlone) {
    GameState::chosenWorld = 1;
    GameState::canPlay = false;
    Start(std::nullopt);
    EXPECT_TRUE(Board().slots.empty());
    EXPECT_TRUE(Board().pieces.empty());
    EXPECT_FALSE(GameState::canPlay);
    EXPECT_FALSE(OnCanvas("TutorialFinger1")->ActiveSelf());
}

TEST_F(LevelPlay, ARecordThatCannotBePlayedIsLoggedAndThePlayerTakenBackWithALine) {
    struct Case {
        const char* name;
        std::optional<GameLevel> record;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"no readable record (garbage in the file)", std::nullopt, "no readable record"},
        {"no free cell", GameLevel{"", SQUARE_PIECES}, "no free cell"},
        {"pieces that cannot cover the board", GameLevel{SQUARE_POSITIONS, "0,0-0,1-2,1|0,0-10,1|"},
         "no way to cover its board"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogWatch log;
        Start(c.record);
        EXPECT_TRUE(log.HasError("cannot be played")) << log.ErrorText();
        EXPECT_TRUE(log.Has(c.logged)) << log.ErrorText();
        EXPECT_FALSE(GameState::canPlay);
        ASSERT_NE(Toast::Instance(), nullptr);
        EXPECT_EQ(Toast::Instance()->CurrentMessage(), Localization::Localize("Level/Damaged"));
        host->StepSeconds(GameUIManager::MESSAGE_SECONDS + 0.5);
        EXPECT_EQ(host->Rt().ActiveSceneIndex(), SceneIndex(Scene::LevelSelection));
        TearDown();
        SetUp();
    }
}

TEST_F(LevelPlay, WithoutTheApplicationObjectTheBoardPlaysButNothingIsPretended) {
    LogWatch log;
    Start(SQUARE_POSITIONS, SQUARE_PIECES, Launch::WithoutApplication);
    EXPECT_EQ(OnCanvas("HintButton")->FindChild("Value")->GetComponent<engine::Text>()->GetText(), "0");
    MainController::Instance()->ShowHint();
    EXPECT_TRUE(Board().hintPieces.empty());
    SolveSquare();
    host->StepSeconds(1.0);
    EXPECT_EQ(host->Rt().ActiveSceneIndex(), SceneIndex(Scene::LevelSelection));
    host->Step(2);
    EXPECT_TRUE(log.Has("No application object"));
}

}  // namespace
