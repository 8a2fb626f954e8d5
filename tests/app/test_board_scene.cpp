// The level scene on the headless host: pieces dragged with injected pointer events, landings and misses,
// highlights, pick-up from the board, replay, malformed records and the look of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/LevelSceneFixture.h"
#include "engine/Image.h"
#include "game/board/MainController.h"
#include "rules/level/HexGrid.h"
#include "rules/level/LevelFormat.h"
#include <glm/geometric.hpp>

namespace {

using namespace boardtest;
using LevelScene = LevelSceneTest;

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
        EXPECT_NEAR(glm::length(Anchor(P(i)) - P(i).bottomBackground->gameObject().WorldPosition()), 0.0f, 1e-4f);
    }
    // The cells are centred on the board area, the tray on its own.
    vec3 centre{0, 0, 0};
    for (vec2 a : {vec2{0, 0}, vec2{0, 1}, vec2{1, 0}, vec2{1, 1}}) centre += SlotWorld(a) / 4.0f;
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 1.5f, 1e-3f);
}

TEST_F(LevelScene, AStoneWidensTheBoardButTakesNoPiece) {
    // Two slots in column 0 and a stone in column 1; a one-cell piece for each slot.
    Start("0,0|0,1|1,0,s|", "0,0-2,1|0,1-6,1|");
    EXPECT_EQ(Board().slots.size(), 2u);
    EXPECT_EQ(Board().slots.Find({1, 0}), nullptr);
    size_t stones = 0;
    for (const auto& child : Board().gameObject().FindChild("BoardCells")->Children())
        stones += child->Name() == "Stone";
    EXPECT_EQ(stones, 1u);
    // Width: the stone's centre (105) plus the nearest cell's (42).
    EXPECT_FLOAT_EQ(Board().gameObject().size.x, 147.0f);
    const vec3 stone = Board().gameObject().FindChild("BoardCells")->FindChild("Stone")->WorldPosition();
    DragAnchorTo(P(0), stone);
    ASSERT_TRUE(Settle(P(0)));
    EXPECT_EQ(P(0).status, Piece::Status::OnBottom);
}

struct ReleaseCase {
    const char* name;
    vec3 offset;  // world units from the target slot
    bool lands;
};

class LevelSceneRelease : public LevelScene, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(LevelSceneRelease, LandsOnlyCloserThanPointFourToAFreeSlot) {
    Start();
    Piece& domino = P(0);
    DragAnchorTo(domino, SlotWorld({0, 0}) + GetParam().offset);
    ASSERT_TRUE(Settle(domino));
    host->StepSeconds(0.3);  // the scale may settle a little after the flight
    if (GetParam().lands) {
        EXPECT_EQ(domino.status, Piece::Status::OnBoard);
        EXPECT_TRUE(Slot({0, 0}).hasCover);
        EXPECT_TRUE(Slot({0, 1}).hasCover);
        EXPECT_EQ(domino.boardPositions, (std::vector<vec2>{{0, 0}, {0, 1}}));
        EXPECT_EQ(domino.tiles[1]->boardPosition, vec2(0, 1));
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
    for (const auto& marker : Board().gameObject().FindChild("Highlights")->Children())
        EXPECT_FALSE(marker->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Releases, LevelSceneRelease,
                         testing::Values(ReleaseCase{"on_the_slot", {0, 0, 0}, true},
                                         ReleaseCase{"just_inside", {0.39f, 0, 0}, true},
                                         ReleaseCase{"just_outside", {-0.41f, 0, 0}, false},
                                         ReleaseCase{"far_away", {0, -3, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A landed piece keeps its smaller look, but each cell sits centred on its own slot: a rim of the same width
// shows around every cell, the far cell of a long piece included.
TEST_F(LevelScene, EveryCellOfALandedPieceIsCentredOnItsSlot) {
    // A bent four-cell piece and a single: the far cell lies two cells from the anchor.
    Start("0,0|0,1|0,2|1,1|1,2|", "0,0-0,1-0,2-1,2-2,1|1,1-10,1|");
    Piece& bent = P(0);
    Land(bent, {0, 0});
    host->StepSeconds(0.3);
    ASSERT_EQ(bent.boardPositions.size(), bent.tiles.size());
    const float slotScale = Slot({0, 0}).gameObject().LossyScale().x;
    for (size_t i = 0; i < bent.tiles.size(); ++i) {
        const engine::GameObject& cell = bent.tiles[i]->gameObject();
        EXPECT_NEAR(glm::length(cell.WorldPosition() - SlotWorld(bent.boardPositions[i])), 0.0f, 1e-4f) << i;
        EXPECT_NEAR(cell.LossyScale().x / slotScale, 0.9f, 1e-4f) << i;
    }
    // Back in the tray the cells close up again, like the tray cells under them.
    bent.MoveToBottom();
    ASSERT_TRUE(Settle(bent));
    host->Step();
    const vec3 trayOffset = bent.tiles[3]->gameObject().WorldPosition() - Anchor(bent);
    const vec3 fullOffset = (hexgrid::CellCenter({1, 2}) - hexgrid::CellCenter({0, 0})) * hexgrid::SCALED_TILE;
    EXPECT_NEAR(glm::length(trayOffset - fullOffset * bent.gameObject().Parent()->LossyScale().x), 0.0f, 1e-4f);
}

// The drawn tray cells are small: a touch beside a piece or in the gap of its shape still picks it up, and the
// drag goes on as from a cell. Far from every piece nothing is picked up.
// A real level played to the end: the dragged piece over its place and the finished board, every cell on its
// own slot. The pictures are kept in <build>/level-look/ for a look.
TEST_F(LevelScene, ARealLevelPlayedThroughKeepsEveryCellOnItsSlot) {
    const auto record =
        levelformat::ReadLevelFile(std::filesystem::path(HEXFIT_SOURCE_DIR) / "assets/Levels/World_2/Level_30.asset");
    ASSERT_TRUE(record);
    Start(GameLevel{record->positions, record->pieces});
    const std::filesystem::path dir = std::filesystem::path(HEXFIT_BUILD_DIR) / "level-look";
    std::filesystem::create_directories(dir);
    std::vector<Piece*> real;
    for (Piece* p : Board().pieces)
        if (!p->isExtra) real.push_back(p);
    std::stable_sort(real.begin(), real.end(),
                     [](const Piece* a, const Piece* b) { return a->tiles.size() > b->tiles.size(); });
    ASSERT_FALSE(real.empty());

    // The largest piece held over its place: the highlights show, the cells stand over their slots.
    Piece& big = *real.front();
    const vec3 touch = Anchor(big);
    host->PointerDown(touch);
    host->Step();
    const vec3 finger = SlotWorld(big.center) - big.beginPosition - big.upDelta + big.beginTouchPosition;
    for (int i = 1; i <= 5; ++i) {
        host->PointerMove(touch + (finger - touch) * (static_cast<float>(i) / 5));
        host->Step();
    }
    host->StepSeconds(0.3);
    ASSERT_EQ(big.matches.size(), big.tiles.size());
    EXPECT_TRUE(host->Screenshot((dir / "mid_drag.png").string()));
    for (size_t i = 0; i < big.tiles.size(); ++i)
        EXPECT_NEAR(
            glm::length(big.tiles[i]->gameObject().WorldPosition() - big.matches[i]->gameObject().WorldPosition()),
            0.0f, 1e-3f);
    host->PointerUp(finger);
    host->Step();
    ASSERT_TRUE(Settle(big));

    for (size_t k = 1; k < real.size(); ++k) Land(*real[k], real[k]->center);
    EXPECT_TRUE(host->Screenshot((dir / "finished_board.png").string()));
    for (Piece* p : real) {
        ASSERT_EQ(p->status, Piece::Status::OnBoard);
        for (size_t i = 0; i < p->tiles.size(); ++i)
            EXPECT_NEAR(glm::length(p->tiles[i]->gameObject().WorldPosition() - SlotWorld(p->boardPositions[i])), 0.0f,
                        1e-3f);
    }
}

TEST_F(LevelScene, TrayPiecesTakeTouchesAroundTheirCells) {
    Start();
    Piece& domino = P(0);
    // The tray's own unit: it grows with the tray.
    const float layoutUnit = OnCanvas("Tray")->FindChild("TrayZoom")->LossyScale().x;
    const vec3 beside = Anchor(domino) + vec3{30.0f * layoutUnit, 0, 0};  // past the drawn cell, inside the area
    ASSERT_EQ(host->Rt().GetInput().RaycastTopMost({beside.x, beside.y})->Name(), "TouchArea");
    host->PointerDown(beside);
    host->Step();
    ASSERT_EQ(domino.status, Piece::Status::Dragging);
    const vec3 finger = SlotWorld({0, 0}) - domino.beginPosition - domino.upDelta + domino.beginTouchPosition;
    for (int i = 1; i <= 5; ++i) {
        host->PointerMove(beside + (finger - beside) * (static_cast<float>(i) / 5));
        host->Step();
    }
    host->PointerUp(finger);
    host->Step();
    ASSERT_TRUE(Settle(domino));
    EXPECT_EQ(domino.status, Piece::Status::OnBoard);

    // Its tray place is empty now: a touch there wakes no piece, and neither does one far from the pieces.
    for (vec3 nowhere :
         {domino.bottomBackground->gameObject().WorldPosition(), Anchor(P(1)) + vec3{0, 100.0f * layoutUnit, 0}}) {
        host->PointerDown(nowhere);
        host->Step();
        host->PointerUp(nowhere);
        host->Step();
        for (size_t i = 1; i < 3; ++i) EXPECT_EQ(P(i).status, Piece::Status::OnBottom);
    }
}

TEST_F(LevelScene, HighlightsFollowTheDragAndShowOnlyFullMatches) {
    Start();
    Piece& domino = P(0);
    const vec3 touch = Anchor(domino);
    host->PointerDown(touch);
    host->Step();
    auto activeMarkers = [&] {
        int n = 0;
        for (const auto& m : Board().gameObject().FindChild("Highlights")->Children()) n += m->ActiveSelf() ? 1 : 0;
        return n;
    };
    const vec3 finger = SlotWorld({0, 0}) - domino.beginPosition - domino.upDelta + domino.beginTouchPosition;
    host->PointerMove(finger);
    host->Step();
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
    Start("0,0|0,1|1,0|1,1|3,0|3,1|", "0,0-0,1-2,1|1,0-1,1-6,1|3,0-3,1-10,1|");
    Land(P(0), {0, 0});
    // P(1) is let go near its place and is still flying there when the replay starts.
    DragAnchorTo(P(1), SlotWorld({1, 0}) + vec3{0.3f, 0, 0});
    ASSERT_EQ(P(1).status, Piece::Status::OnTween);
    MainController::Instance()->Replay();
    EXPECT_FALSE(Slot({0, 0}).hasCover);
    EXPECT_EQ(P(0).status, Piece::Status::OnTween);
    ASSERT_TRUE(host->StepUntil(
        [&] { return P(0).status == Piece::Status::OnBottom && P(1).status == Piece::Status::OnBoard; }));
    EXPECT_TRUE(Slot({1, 0}).hasCover);
    EXPECT_NEAR(glm::length(Anchor(P(0)) - P(0).bottomBackground->gameObject().WorldPosition()), 0.0f, 1e-4f);
    EXPECT_EQ(P(2).status, Piece::Status::OnBottom);
    EXPECT_TRUE(GameState::canPlay);
}

TEST_F(LevelScene, ThePauseButtonsReplayPutsThePiecesBack) {
    Start();
    Land(P(0), {0, 0});
    auto click = [&](engine::GameObject* o) {
        ASSERT_NE(o, nullptr);
        host->PointerDown(o->WorldPosition());
        host->Step();
        host->PointerUp(o->WorldPosition());
        host->Step();
    };
    click(OnCanvas("PauseButton"));
    host->StepSeconds(0.6);
    click(host->Find("ReplayButton"));
    ASSERT_TRUE(Settle(P(0)));
    EXPECT_EQ(P(0).status, Piece::Status::OnBottom);
    EXPECT_FALSE(Slot({0, 0}).hasCover);
    host->StepSeconds(0.6);
    EXPECT_FALSE(DialogController::Instance()->IsDialogShowing());
}

TEST_F(LevelScene, EachMoveOfAPiecePlaysItsSound) {
    Start();
    TakeSounds();
    Land(P(0), {0, 0});
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Select", "OnBoard"}));
    DragAnchorTo(P(1), SlotWorld({0, 0}) + vec3{0, -3, 0});
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Select"}))
        << "the miss sounds when the piece is home, not before";
    ASSERT_TRUE(Settle(P(1)));
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"OnBottom"}));
    // A replay sounds once for all pieces, and their flights home are silent.
    MainController::Instance()->Replay();
    ASSERT_TRUE(Settle(P(0)));
    host->Step();
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Replay"}));
}

TEST_F(LevelScene, ADecoyCanCompleteTheBoardAndItsCellsAreCounted) {
    Start();
    Land(P(2), {0, 0});  // the decoy on the first domino's place
    Land(P(1), {1, 0});
    EXPECT_FALSE(GameState::canPlay);
    const std::vector<Tile*> cells = Board().GetTileOnBoard();
    EXPECT_EQ(cells.size(), Board().slots.size());
}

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

TEST_P(LevelSceneMalformed, StopsWhereTheFaultIsAndLogsTheRecordAndEntry) {
    LogWatch log;
    const MalformedCase& c = GetParam();
    Start(c.positions, c.pieces);
    size_t backings = 0;
    for (const auto& child : Board().gameObject().FindChild("BoardCells")->Children())
        backings += child->Name() == "SlotBacking";
    EXPECT_EQ(backings, c.backings);
    EXPECT_EQ(Board().slots.size(), c.slots);
    EXPECT_EQ(Board().pieces.size(), c.pieceCount);
    EXPECT_TRUE(log.Has("Levels/World_2/Level_1")) << "the record's name";
    EXPECT_TRUE(log.Has(c.logged)) << "the offending entry";
    host->Step(3);  // and the scene keeps running
}

INSTANTIATE_TEST_SUITE_P(Records, LevelSceneMalformed,
                         testing::Values(MalformedCase{"bad_number", "0,0|0,x|1,0|", "0,0-2,1|", 1, 0, 0, "'0,x'"},
                                         MalformedCase{"too_few_fields", "0,0|0,1|7|", "0,0-2,1|", 2, 0, 0, "'7'"},
                                         MalformedCase{"repeated_slot", "0,0|0,1|0,0|1,0|", "0,0-2,1|", 4, 2, 0,
                                                       "'0,0'"},
                                         MalformedCase{"piece_without_cell", SQUARE_POSITIONS,
                                                       "0,0-0,1-2,1|4,2|1,0-1,1-6,1|", 4, 4, 1, "'4,2'"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelScene, TheScreenShowsTheBoardAndColouredPieces) {
    Start();
    host->Step(2);
    host->Rt().Render();
    const auto pixels = host->Rt().Device().ReadPixels();
    ASSERT_TRUE(pixels);
    auto at = [&](vec3 world) {
        const engine::Vec2 s = host->WorldToScreen(world);
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        const auto* p = static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch + x * 4;
        return engine::Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
    };
    const engine::Color slot = at(SlotWorld({0, 0}));
    const engine::Color background = at({-3.2f, 0.0f, 0.0f});
    EXPECT_GT(slot.r + slot.g + slot.b, background.r + background.g + background.b)
        << "slots are lighter than the backdrop";
    // Piece 0 is sunflower yellow.
    const engine::Color piece = at(Anchor(P(0)));
    EXPECT_GT(piece.r, 0.7f);
    EXPECT_GT(piece.g, 0.55f);
    EXPECT_LT(piece.b, 0.5f);
}

}  // namespace
