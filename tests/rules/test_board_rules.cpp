// Rules of the board without the engine: where a dragged piece lands, the fade order of a solved board, the
// choice of hints, and the outline edges of piece cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/board/CellEdges.h"
#include "rules/board/FadeOrder.h"
#include "rules/board/HintRules.h"
#include "rules/board/MatchRules.h"
#include "rules/board/TrayTouchRules.h"
#include "rules/level/HexGrid.h"

namespace {

using boardrules::SlotView;
using glm::vec2;
using glm::vec3;

// Slots of a board at their cell centres, in world units of a 0.01-scaled canvas.
std::vector<SlotView> Board(const std::vector<vec2>& cells) {
    std::vector<SlotView> slots;
    for (vec2 c : cells) slots.push_back({c, hexgrid::CellCenter(c) * 0.01f, false});
    return slots;
}

vec3 World(vec2 cell) { return hexgrid::CellCenter(cell) * 0.01f; }

// ---------------------------------------------------------------------------------------------------------
// Landing

struct ThresholdCase {
    const char* name;
    float offset;  // world units between the anchor and the nearest free slot
    bool lands;
};

class LandingThreshold : public testing::TestWithParam<ThresholdCase> {};

TEST_P(LandingThreshold, OnlyStrictlyCloserThanPointFourLands) {
    const ThresholdCase& c = GetParam();
    // Exact distances: a slot at the origin and the anchor straight to its right.
    const std::vector<SlotView> slots = {{{0, 0}, {0, 0, 0}, false}};
    const auto nearest = boardrules::NearestFreeSlot(slots, {c.offset, 0, 0});
    EXPECT_EQ(nearest.has_value(), c.lands);
    const std::vector<vec2> single = {{0, 0}};
    const auto match = boardrules::FindMatch(slots, {c.offset, 0, 0}, {0, 0}, single);
    EXPECT_EQ(match.Full, c.lands);
}

INSTANTIATE_TEST_SUITE_P(Distances, LandingThreshold,
                         testing::Values(ThresholdCase{"on_the_slot", 0.0f, true},
                                         ThresholdCase{"just_inside", 0.39f, true},
                                         ThresholdCase{"on_the_threshold", 0.4f, false},
                                         ThresholdCase{"outside", 0.41f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Landing, CoveredSlotsAreSkippedAndTiesGoToTheEarlierSlot) {
    std::vector<SlotView> slots = {
        {{0, 0}, {0.2f, 0, 0}, false}, {{1, 0}, {-0.2f, 0, 0}, false}, {{2, 0}, {0, 0.1f, 0}, true}};
    // The covered slot is the nearest but taken; the other two are equally near: the first added wins.
    EXPECT_EQ(boardrules::NearestFreeSlot(slots, {0, 0, 0}), 0u);
    std::swap(slots[0], slots[1]);
    EXPECT_EQ(boardrules::NearestFreeSlot(slots, {0, 0, 0}), 0u);
    for (auto& s : slots) s.HasCover = true;
    EXPECT_FALSE(boardrules::NearestFreeSlot(slots, {0, 0, 0}));
}

TEST(Landing, OnlyTheNearestFreeSlotIsTried) {
    // Column 0 has rows 0..2; a vertical domino dropped nearest to (0,2) would need (0,3), which is no slot,
    // although (0,1) a little farther would take it.
    const std::vector<SlotView> slots = Board({{0, 0}, {0, 1}, {0, 2}});
    const std::vector<vec2> domino = {{0, 0}, {0, 1}};
    const vec3 nearTop = World({0, 2}) + vec3{0, -0.3f, 0};  // 0.3 from (0,2), 0.43 from (0,1)
    const auto miss = boardrules::FindMatch(slots, nearTop, {0, 0}, domino);
    EXPECT_FALSE(miss.Full);
    EXPECT_EQ(miss.Matches, (std::vector<size_t>{2}));  // the slot found before the missing one stays
    const auto hit = boardrules::FindMatch(slots, World({0, 1}) + vec3{0, -0.1f, 0}, {0, 0}, domino);
    EXPECT_TRUE(hit.Full);
    EXPECT_EQ(hit.Matches, (std::vector<size_t>{1, 2}));
}

TEST(Landing, ACoveredCellUnderTheShapeFailsTheDrop) {
    std::vector<SlotView> slots = Board({{0, 0}, {0, 1}, {0, 2}});
    slots[1].HasCover = true;
    const std::vector<vec2> domino = {{0, 0}, {0, 1}};
    const auto result = boardrules::FindMatch(slots, World({0, 0}), {0, 0}, domino);
    EXPECT_FALSE(result.Full);
    EXPECT_EQ(result.Matches, (std::vector<size_t>{0}));
}

struct TranslationCase {
    const char* name;
    std::vector<vec2> piece;  // cells in the solved board, first = anchor
    vec2 target;
    std::vector<vec2> covered;
};

class LandingTranslation : public testing::TestWithParam<TranslationCase> {};

TEST_P(LandingTranslation, TheShapeKeepsItsFormOnTheOffsetGrid) {
    const TranslationCase& c = GetParam();
    std::vector<vec2> cells;
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 5; ++row) cells.push_back({col, row});
    const std::vector<SlotView> slots = Board(cells);
    const auto result =
        boardrules::FindMatch(slots, World(c.target), c.piece.front(), hexgrid::OffsetsFromAnchor(c.piece));
    ASSERT_TRUE(result.Full);
    std::vector<vec2> covered;
    for (size_t i : result.Matches) covered.push_back(slots[i].Position);
    EXPECT_EQ(covered, c.covered);
}

// Even anchor column: (2,3), (3,3), (3,2). Odd anchor column: (3,3), (4,2), (4,3).
INSTANTIATE_TEST_SUITE_P(
    Columns, LandingTranslation,
    testing::Values(
        TranslationCase{"same_place", {{2, 3}, {3, 3}, {3, 2}}, {2, 3}, {{2, 3}, {3, 3}, {3, 2}}},
        TranslationCase{"even_shift_keeps_offsets", {{2, 3}, {3, 3}, {3, 2}}, {4, 1}, {{4, 1}, {5, 1}, {5, 0}}},
        TranslationCase{"even_shift_left", {{2, 3}, {3, 3}, {3, 2}}, {0, 2}, {{0, 2}, {1, 2}, {1, 1}}},
        TranslationCase{
            "odd_shift_to_odd_column_moves_odd_offsets_up", {{2, 3}, {3, 3}, {3, 2}}, {5, 1}, {{5, 1}, {6, 2}, {6, 1}}},
        TranslationCase{"odd_shift_left_to_odd_column", {{2, 3}, {3, 3}, {3, 2}}, {1, 2}, {{1, 2}, {2, 3}, {2, 2}}},
        TranslationCase{"odd_shift_to_even_column_moves_odd_offsets_down",
                        {{3, 3}, {4, 2}, {4, 3}},
                        {2, 3},
                        {{2, 3}, {3, 1}, {3, 2}}},
        TranslationCase{"odd_shift_right_to_even_column", {{3, 3}, {4, 2}, {4, 3}}, {6, 2}, {{6, 2}, {7, 0}, {7, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------------
// Fade order

TEST(TrayTouch, TheHullGrowsToAFingerAndKeepsLongPiecesWhole) {
    const vec2 cell{42.0f, 36.372f};
    // One cell: 42 x 36 drawn, grown to 80 x 80 about its centre.
    const std::vector<vec2> single{{10, 20}};
    const auto small = boardrules::TrayTouchRect(single, cell);
    EXPECT_FLOAT_EQ(small.Size().x, boardrules::MIN_TRAY_TOUCH);
    EXPECT_FLOAT_EQ(small.Size().y, boardrules::MIN_TRAY_TOUCH);
    EXPECT_EQ(small.Centre(), vec2(10, 20));
    // A row of three keeps its length plus the margin; the gap between its cells is inside.
    const std::vector<vec2> row{{0, 0}, {31.5f, 18.186f}, {63, 0}};
    const auto long_ = boardrules::TrayTouchRect(row, cell);
    EXPECT_FLOAT_EQ(long_.Size().x, 63 + 42 + 2 * boardrules::TRAY_TOUCH_MARGIN);
    EXPECT_FLOAT_EQ(long_.Size().y, boardrules::MIN_TRAY_TOUCH);
    EXPECT_TRUE(long_.Contains({31.5f, -15}));
}

struct TrayPickCase {
    const char* name;
    vec2 point;
    int expected;  // -1: none
};

class TrayPick : public testing::TestWithParam<TrayPickCase> {};

TEST_P(TrayPick, TheNearestPieceWhoseAreaHoldsTheTouchWins) {
    // Two single cells 70 apart: their 80-wide areas overlap between 30 and 40; a third piece is on the board.
    const vec2 cell{42.0f, 36.372f};
    std::vector<boardrules::TrayTouchCandidate> pieces(3);
    const vec2 centres[3] = {{0, 0}, {70, 0}, {200, 0}};
    for (size_t i = 0; i < 3; ++i) {
        pieces[i].CellCentres = {centres[i]};
        pieces[i].Area = boardrules::TrayTouchRect(pieces[i].CellCentres, cell);
    }
    pieces[2].Available = false;
    const auto picked = boardrules::PickTrayPiece(pieces, GetParam().point);
    EXPECT_EQ(picked ? static_cast<int>(*picked) : -1, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Touches, TrayPick,
                         testing::Values(TrayPickCase{"on_a_cell", {2, 3}, 0},
                                         TrayPickCase{"beside_a_cell", {-35, 30}, 0},
                                         TrayPickCase{"overlap_nearer_the_first", {34, 0}, 0},
                                         TrayPickCase{"overlap_nearer_the_second", {36, 0}, 1},
                                         TrayPickCase{"outside_every_area", {0, 45}, -1},
                                         TrayPickCase{"area_of_a_piece_on_the_board", {200, 0}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FadeOrder, SweepsFromTheHighestDiagonalDownAndKeepsTiesInOrder) {
    const std::vector<vec2> cells = {{0, 0}, {1, 1}, {2, 0}, {0, 2}, {3, 3}, {1, 0}, {2, 2}};
    // Keys:                          0       2       2       2       6       1       4
    EXPECT_EQ(boardrules::FadeOrder(cells), (std::vector<size_t>{4, 6, 1, 2, 3, 5, 0}));
}

TEST(FadeOrder, TheKeyIsAddedInSinglePrecision) {
    // 2^24 + 1 is no single-precision number: the first key rounds down to 2^24 and ties with the second, so the
    // given order stands. Added in double it would be larger and go first.
    const std::vector<vec2> cells = {{16777216.0f, 0.0f}, {16777216.0f, 1.0f}};
    EXPECT_EQ(boardrules::CompareFadeKeys(cells[1], cells[0]), 0);
    EXPECT_EQ(boardrules::FadeOrder(cells), (std::vector<size_t>{0, 1}));
    EXPECT_EQ(boardrules::CompareFadeKeys({1, 0}, {0, 2}), -1);
    EXPECT_EQ(boardrules::CompareFadeKeys({3, 0}, {0, 2}), 1);
}

// ---------------------------------------------------------------------------------------------------------
// Hints

using boardrules::PieceView;
using Status = PieceStatus;

PieceView MakePiece(int id, std::vector<vec2> cells, bool decoy = false) {
    PieceView p;
    p.Id = id;
    p.Center = cells.front();
    p.TilePositions = hexgrid::OffsetsFromAnchor(cells);
    p.DefaultPositions = std::move(cells);
    p.IsExtra = decoy;
    return p;
}

// Puts a piece on the board with its anchor on anchor (its cells follow the shape).
void PlaceAt(PieceView& p, vec2 anchor) {
    p.Status = Status::OnBoard;
    p.BoardPositions = hexgrid::GetMatchPositions(p.Center, p.TilePositions, anchor);
}

TEST(Hints, Compare2ListToleratesRoundingOnly) {
    const std::vector<vec2> a = {{1, 2}, {3, 4}};
    EXPECT_TRUE(boardrules::Compare2List(a, std::vector<vec2>{{1.000001f, 2}, {3, 4}}));
    EXPECT_FALSE(boardrules::Compare2List(a, std::vector<vec2>{{1.0001f, 2}, {3, 4}}));
    EXPECT_FALSE(boardrules::Compare2List(a, std::vector<vec2>{{1, 2}}));
    EXPECT_FALSE(boardrules::Compare2List(a, std::vector<vec2>{{3, 4}, {1, 2}}));
}

// A board with two vertical dominoes of the same shape (A, B), an L-tromino C, and a decoy D shaped like C.
struct HintBoard : testing::Test {
    std::vector<PieceView> pieces = {
        MakePiece(0, {{0, 0}, {0, 1}}),                // A
        MakePiece(1, {{2, 0}, {2, 1}}),                // B, same shape as A
        MakePiece(2, {{4, 0}, {4, 1}, {5, 0}}),        // C
        MakePiece(3, {{6, 0}, {6, 1}, {7, 0}}, true),  // D, decoy shaped like C
    };
};

TEST_F(HintBoard, SameShapedPiecesIncludeDecoysSampleFirst) {
    EXPECT_EQ(boardrules::FindSamePieces(pieces, 1), (std::vector<size_t>{1, 0}));
    EXPECT_EQ(boardrules::FindSamePieces(pieces, 2), (std::vector<size_t>{2, 3}));
    EXPECT_EQ(boardrules::FindSamePieces(pieces, 3), (std::vector<size_t>{3, 2}));
}

TEST_F(HintBoard, TrayPiecesInOrderWhenNothingIsMisplaced) {
    const auto choice = boardrules::ChooseHint(pieces, {});
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->Piece, 0u);
    EXPECT_EQ(choice->Place, 0u);
    const std::vector<int> hinted = {0};
    EXPECT_EQ(boardrules::ChooseHint(pieces, hinted)->Piece, 1u);
}

TEST_F(HintBoard, APieceOnTheSameShapesPlaceCountsAsWellPlaced) {
    PlaceAt(pieces[1], {0, 0});  // B lies on A's place
    const auto choice = boardrules::ChooseHint(pieces, {});
    ASSERT_TRUE(choice);
    // B is not misplaced; A in the tray is hinted next, and its own place is taken, so B's free place is shown.
    EXPECT_EQ(choice->Piece, 0u);
    EXPECT_EQ(choice->Place, 1u);
}

TEST_F(HintBoard, AMisplacedPieceIsHintedBeforeTrayPieces) {
    PlaceAt(pieces[2], {0, 2});  // C somewhere no piece of its shape belongs
    const auto choice = boardrules::ChooseHint(pieces, {});
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->Piece, 2u);
    EXPECT_EQ(choice->Place, 2u);
}

TEST_F(HintBoard, AMisplacedPieceWithNoFreePlaceIsPassedOverNotSpentOn) {
    PlaceAt(pieces[3], {4, 0});  // the decoy covers C's only place: C's shape has no free place
    PlaceAt(pieces[2], {0, 2});  // so misplaced C can show nothing
    PlaceAt(pieces[0], {0, 0});
    PlaceAt(pieces[1], {2, 0});
    EXPECT_FALSE(boardrules::HintPlace(pieces, 2));
    EXPECT_FALSE(boardrules::ChooseHint(pieces, {})) << "no hint can be shown, so none may be reported";
    // With a tray piece left, the hint goes there instead.
    pieces[1].Status = Status::OnBottom;
    pieces[1].BoardPositions.clear();
    const auto choice = boardrules::ChooseHint(pieces, {});
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->Piece, 1u);
}

TEST_F(HintBoard, DecoysAndPiecesInHandOrFlightAreNeverChosen) {
    for (size_t i = 0; i < 3; ++i) pieces[i].Status = i == 0 ? Status::Dragging : Status::OnTween;
    EXPECT_FALSE(boardrules::ChooseHint(pieces, {}));  // only the decoy is in the tray
}

TEST_F(HintBoard, EverythingPlacedOrHintedAnswersNothing) {
    PlaceAt(pieces[0], {2, 0});  // A and B swapped: both lie on a same shape's place
    PlaceAt(pieces[1], {0, 0});
    PlaceAt(pieces[2], {4, 0});
    EXPECT_FALSE(boardrules::ChooseHint(pieces, {}));
    pieces[2].Status = Status::OnBottom;
    pieces[2].BoardPositions.clear();
    const std::vector<int> hinted = {2};
    EXPECT_FALSE(boardrules::ChooseHint(pieces, hinted));
}

// Where a hint's cells lie under pieces: the place of C, with C itself one cell off, another piece on it, or
// the place filled.
TEST_F(HintBoard, HintCellsUnderAPieceAreThoseItCoversUntilThePlaceIsFilled) {
    const std::vector<vec2>& place = pieces[2].DefaultPositions;  // (4,0) (4,1) (5,0)
    EXPECT_EQ(boardrules::HintCellsUnderPieces(place, pieces), (std::vector<bool>{false, false, false}));
    PlaceAt(pieces[2], {4, 1});  // C one row up: it covers (4,1), not (4,0); (5,0) moves with it to (5,1)
    EXPECT_EQ(boardrules::HintCellsUnderPieces(place, pieces), (std::vector<bool>{false, true, false}));
    PlaceAt(pieces[0], {5, 0});  // a domino over (5,0) too
    EXPECT_EQ(boardrules::HintCellsUnderPieces(place, pieces), (std::vector<bool>{false, true, true}));
    pieces[0].Status = Status::Dragging;  // what the hand holds covers nothing
    EXPECT_EQ(boardrules::HintCellsUnderPieces(place, pieces), (std::vector<bool>{false, true, false}));
    PlaceAt(pieces[2], {4, 0});  // C home: the place is filled and the hint needs no showing over it
    EXPECT_EQ(boardrules::HintCellsUnderPieces(place, pieces), (std::vector<bool>{false, false, false}));
    PlaceAt(pieces[3], {4, 0});  // so is it by the decoy of its shape
    pieces[2].Status = Status::OnBottom;
    EXPECT_EQ(boardrules::HintCellsUnderPieces(place, pieces), (std::vector<bool>{false, false, false}));
}

// ---------------------------------------------------------------------------------------------------------
// Outline edges

TEST(CellEdges, OnlyEdgesFacingOtherPiecesAreOuter) {
    using boardrules::EdgeBit;
    using E = boardrules::HexEdge;
    const std::vector<vec2> single = {{3, 3}};
    EXPECT_EQ(boardrules::OuterEdges(single, 0), boardrules::ALL_EDGES);
    const std::vector<vec2> vertical = {{2, 1}, {2, 2}};
    EXPECT_EQ(boardrules::OuterEdges(vertical, 0), boardrules::ALL_EDGES & ~EdgeBit(E::Top));
    EXPECT_EQ(boardrules::OuterEdges(vertical, 1), boardrules::ALL_EDGES & ~EdgeBit(E::Bottom));
    // Even column 2: (3, 1) is its upper right neighbour, (3, 0) its lower right.
    const std::vector<vec2> evenSide = {{2, 1}, {3, 1}, {3, 0}};
    EXPECT_EQ(boardrules::OuterEdges(evenSide, 0),
              boardrules::ALL_EDGES & ~EdgeBit(E::UpperRight) & ~EdgeBit(E::LowerRight));
    // Odd column 3: (2, 2) is upper left of (3, 1), (2, 1) lower left.
    const std::vector<vec2> oddSide = {{3, 1}, {2, 2}, {2, 1}};
    EXPECT_EQ(boardrules::OuterEdges(oddSide, 0),
              boardrules::ALL_EDGES & ~EdgeBit(E::UpperLeft) & ~EdgeBit(E::LowerLeft));
    for (vec2 cell : {vec2{2, 1}, vec2{3, 1}})
        for (vec2 across : boardrules::CellsAcrossEdges(cell)) EXPECT_TRUE(hexgrid::AreNeighbours(cell, across));
}

}  // namespace
