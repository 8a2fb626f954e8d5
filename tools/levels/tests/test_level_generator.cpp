/*
 * Tests the level generator from its random source up to whole worlds. The first tests pin the
 * random sequence on which reproducible levels rest; the next ones generate single levels and a
 * full world, compare repeated runs and pass the records to the rule checker. The plan test checks
 * how piece and decoy counts develop without generating anything. The last three drive board
 * making, cutting and decoys directly. Those steps may return nothing, so their tests retry with
 * fixed seeds and, where an empty run could pass unnoticed, also demand at least one success.
 */
#include "rules/level/generator/BoardShapes.h"
#include "rules/level/generator/LevelGenerator.h"
#include "rules/level/generator/PieceCutter.h"
#include "rules/level/generator/Random.h"
#include "rules/level/HexGrid.h"
#include "rules/level/LevelRules.h"
#include "rules/level/LevelSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include "rules/GameShape.h"

namespace {

using namespace levelgen;

TEST(LevelGeneratorTest, RandomSequenceIsPinned) {
    // Shipped records are reproduced from seeds: if these numbers change, so does every level.
    Random random(1);
    EXPECT_EQ(random.Next(), 12966619160104079557ULL);
    // A second generator pins how `Below` turns raw output into a bounded number, which the check
    // on `Next` alone would not notice changing.
    Random small(7);
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(small.Below(10));
    EXPECT_EQ(draws, (std::vector<std::uint32_t>{7, 2, 8, 9, 9}));
}

TEST(LevelGeneratorTest, RandomBelowStaysInRangeAndReachesEveryValue) {
    Random random(99);
    std::set<std::uint32_t> seen;
    // Each of the 7 values is expected about 286 times in 2000 draws, and the fixed seed makes the
    // outcome the same on each run. As larger values are ruled out first, a set of size 7 means 0
    // to 6 all occurred.
    for (int i = 0; i < 2000; ++i) {
        const auto value = random.Below(7);
        ASSERT_LT(value, 7u);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST(LevelGeneratorTest, SameSeedSameLevel) {
    const auto plan = PlanFor(2, 24);  // a level with a decoy
    const auto first = GenerateLevel(plan, 5, {});
    const auto again = GenerateLevel(plan, 5, {});
    ASSERT_TRUE(first.Ok);
    EXPECT_EQ(first.Record, again.Record);
    // Guards against a generator that ignores its seed, which would pass the comparison above.
    const auto other = GenerateLevel(plan, 6, {});
    ASSERT_TRUE(other.Ok);
    EXPECT_NE(first.Record, other.Record);

    // The checker counts pieces and decoys from the finished record, so this shows that the plan
    // was really carried out and not merely that two runs agree.
    const auto report = levelrules::CheckLevel(2, 24, first.Record);
    EXPECT_TRUE(report.Ok());
    EXPECT_EQ(report.Pieces, plan.Pieces);
    EXPECT_EQ(report.Decoys, plan.Decoys);
}

TEST(LevelGeneratorTest, UsedBoardsAreNotRepeated) {
    const auto plan = PlanFor(1, 12);
    const auto first = GenerateLevel(plan, 3, {});
    ASSERT_TRUE(first.Ok);
    // Outlines are compared and not records, since the same board cut differently would give
    // another record and still be a repeat.
    const auto key = levelrules::OutlineKey(levelformat::ParsePositions(first.Record.positions).Cells);
    // Plan and seed are those of the first call, so the avoided key is the only difference.
    // Without it the same level would come back.
    const auto second = GenerateLevel(plan, 3, {key});
    ASSERT_TRUE(second.Ok);
    EXPECT_NE(levelrules::OutlineKey(levelformat::ParsePositions(second.Record.positions).Cells), key);
}

TEST(LevelGeneratorTest, WorldOneIsReproducibleAndValid) {
    const auto levels = GenerateWorld(1, DEFAULT_SEED, {});
    const auto again = GenerateWorld(1, DEFAULT_SEED, {});
    // Fatal on mismatch, because the loop below indexes by level and the test is meant to cover
    // the full world.
    ASSERT_EQ(levels.size(), static_cast<size_t>(GameShape::MAX_LEVEL));
    std::vector<levelrules::CollectionEntry> entries;
    for (size_t i = 0; i < levels.size(); ++i) {
        ASSERT_TRUE(levels[i].Ok) << "level " << i + 1;
        EXPECT_EQ(levels[i].Record, again[i].Record) << "level " << i + 1;
        entries.push_back({1, static_cast<int>(i) + 1, levels[i].Record, "", ""});
    }
    levelrules::CollectionOptions partial;
    // Only world 1 is handed in, so the collection must not be judged as a full set.
    partial.RequireComplete = false;
    const auto report = levelrules::CheckCollection(entries, partial);
    EXPECT_TRUE(report.Ok());
}

TEST(LevelGeneratorTest, PlanRisesThroughTheWorlds) {
    EXPECT_EQ(PlanFor(1, 1).Pieces, levelrules::TUTORIAL_PIECES);
    double lastMean = 0;
    for (int world = 1; world <= GameShape::WORLDS_COUNT; ++world) {
        double sum = 0;
        for (int level = 1; level <= GameShape::MAX_LEVEL; ++level) {
            const auto plan = PlanFor(world, level);
            sum += plan.Pieces;
            // Decoys are not part of the solution, so they are taken off first. With 7 pieces and
            // 1 decoy, 6 pieces must fill the slots, which caps the slots at 6 times the largest
            // piece size.
            EXPECT_GE(plan.Pieces - plan.Decoys, 2) << world << "/" << level;
            EXPECT_LE(plan.Slots, (plan.Pieces - plan.Decoys) * levelrules::MAX_PIECE_CELLS);
            if (world == 1) {
                EXPECT_EQ(plan.Decoys, 0);
                if (level <= levelrules::EARLY_LEVELS) {
                    EXPECT_LE(plan.Pieces, levelrules::EARLY_MAX_PIECES);
                }
            }
            // Selects the closing levels of the last world: with 60 levels and a final stretch of
            // 10 it would be true from level 51 on.
            if (world == GameShape::WORLDS_COUNT && level > GameShape::MAX_LEVEL - levelrules::FINAL_LEVELS) {
                EXPECT_GE(plan.Pieces, levelrules::FINAL_MIN_PIECES);
                EXPECT_GE(plan.Decoys, 1);
            }
        }
        // Only the mean has to rise from world to world; single levels may have fewer pieces than
        // the one before. World 1 is compared with 0.
        EXPECT_GT(sum / GameShape::MAX_LEVEL, lastMean) << "world " << world;
        lastMean = sum / GameShape::MAX_LEVEL;
    }
}

TEST(LevelGeneratorTest, EveryBoardFamilyMakesBoardsThatFit) {
    for (std::string_view family : BoardFamilies()) {
        bool made = false;
        for (int slots : {7, 8, 14, 19, 20, 30, 37, 40}) {
            // The second value grows with the board: 7 slots give max(1, 0) = 1, 37 give 3 and 40
            // give 4.
            const BoardRequest request{slots, std::max(1, slots / 10), true, true};
            const auto suitable = FamiliesFor(request);
            // A family need not suit each size. Sizes it is not offered for are skipped, and the
            // final check makes sure that at least one worked.
            if (std::find(suitable.begin(), suitable.end(), family) == suitable.end()) continue;
            // Seeding by slot count makes each size independent of how many draws the sizes before
            // it used.
            Random random(static_cast<std::uint64_t>(slots));
            for (int attempt = 0; attempt < 40; ++attempt) {
                const auto board = MakeBoard(family, request, random);
                if (!board) continue;
                made = true;
                std::vector<Hex> all = board->Slots;
                all.insert(all.end(), board->Stones.begin(), board->Stones.end());
                EXPECT_TRUE(FitsBoardArea(all)) << family;
                EXPECT_TRUE(Connected(board->Slots)) << family;
                EXPECT_LE(std::abs(static_cast<int>(board->Slots.size()) - slots), request.Tolerance) << family;
                // Slots and stones are searched together, because a stone may come before the
                // first slot in the ordering of `Hex`.
                EXPECT_EQ(std::min_element(all.begin(), all.end())->c, 0) << family;
                break;
            }
        }
        // Without this a family that never yields a board would pass, as none of the checks above
        // would have run.
        EXPECT_TRUE(made) << "family " << family << " never made a board";
    }
}

TEST(LevelGeneratorTest, CutsCoverTheBoardWithConnectedPieces) {
    Random random(11);
    const BoardRequest request{30, 2, false, false};
    std::optional<Board> board;
    while (!board) board = MakeBoard("blob", request, random);
    int cuts = 0;
    // A cut may fail, so up to 50 tries are made to collect 10 good ones.
    for (int attempt = 0; attempt < 50 && cuts < 10; ++attempt) {
        const auto pieces = CutBoard(board->Slots, {7, 2, 6, false}, random);
        if (!pieces) continue;
        ++cuts;
        ASSERT_EQ(pieces->size(), 7u);
        std::vector<Hex> covered;
        for (const Shape& piece : *pieces) {
            EXPECT_TRUE(Connected(piece));
            EXPECT_GE(piece.size(), 2u);
            EXPECT_LE(piece.size(), 6u);
            EXPECT_TRUE(std::is_sorted(piece.begin(), piece.end()));
            covered.insert(covered.end(), piece.begin(), piece.end());
        }
        std::sort(covered.begin(), covered.end());
        // Equality of the sorted lists rules out gaps and overlaps at once: a missed cell would be
        // absent and a cell used by two pieces would appear twice.
        EXPECT_EQ(covered, board->Slots);
    }
    EXPECT_GT(cuts, 0);
}

TEST(LevelGeneratorTest, DecoysStandOnTheBoardWithANewShape) {
    Random random(4);
    const BoardRequest request{24, 2, false, false};
    std::optional<Board> board;
    while (!board) board = MakeBoard("disk", request, random);
    std::optional<std::vector<Shape>> pieces;
    while (!pieces) pieces = CutBoard(board->Slots, {6, 2, 6, false}, random);
    const HexSet slots(board->Slots.begin(), board->Slots.end());
    int made = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        // The pieces and the board stay the same for all 40 tries; only the state of `random`
        // moves on, so the decoys can differ.
        const auto decoy = MakeDecoy(*pieces, board->Slots, 2, 6, random);
        if (!decoy) continue;
        ++made;
        EXPECT_TRUE(Connected(*decoy));
        for (Hex h : *decoy) EXPECT_TRUE(slots.count(h));
        // A decoy shaped like a real piece could take that piece's place in the solution, so it is
        // compared with each of them.
        for (const Shape& piece : *pieces) EXPECT_FALSE(SameShape(piece, *decoy));
    }
    EXPECT_GT(made, 0);
}

}  // namespace
