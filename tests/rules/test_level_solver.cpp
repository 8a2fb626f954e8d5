#include "rules/level/LevelSolver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using glm::vec2;

levelformat::ParsedLevel Level(const char* positions, const char* pieces) {
    auto level = levelformat::ParseLevel({positions, pieces});
    EXPECT_TRUE(level.Ok()) << positions << " / " << pieces;
    return level;
}

levelsolver::SolveResult SolveCounting(const levelformat::ParsedLevel& level, int maxSolutions = 10) {
    levelsolver::SolverOptions options;
    options.MaxSolutions = maxSolutions;
    return levelsolver::Solve(level, options);
}

TEST(LevelSolverTest, CountsSolutionsUpToSwappingIdenticalPieces) {
    struct Case {
        const char* name;
        const char* positions;
        const char* pieces;
        int solutions;
    };
    const Case cases[] = {
        // The example record: the decoy single is the same shape as the real single, so using it
        // instead is no new solution; the tromino fits only one way.
        {"example", "0,0|0,1|1,0|1,1|", "0,0-0,1-1,0-2,1|1,1-5,1|0,1-0,0-r|", 1},
        {"tromino and single in a column", "0,0|0,1|0,2|0,3|", "0,0-0,1-0,2-0,0|0,3-4,0|", 2},
        {"two identical dominoes", "0,0|0,1|0,2|0,3|", "0,0-0,1-0,0|0,2-0,3-3,0|", 1},
        {"no fit", "0,0|1,0|", "0,0-0,1-0,0|", 0},
        // A decoy set that covers the board too: decoy domino + decoy single, both ways round.
        {"decoys make solutions", "0,0|0,1|0,2|", "0,0-0,1-0,2-0,0|0,0-0,1-3,0-r|0,2-5,0-r|", 3},
        // Odd column moves: the diagonal piece (0,0),(1,0) fits (1,0),(2,1) but not (1,0),(2,0).
        {"odd move up", "1,0|2,1|", "0,0-1,0-0,0|", 1},
        {"odd move down is another shape", "1,0|2,0|", "0,0-1,0-0,0|", 0},
        {"stones are not covered", "0,0|0,1|0,2,2|", "0,0-0,1-0,2-0,0|", 0},
    };
    for (const Case& c : cases) {
        const auto result = SolveCounting(Level(c.positions, c.pieces));
        EXPECT_TRUE(result.Error.empty()) << c.name;
        EXPECT_TRUE(result.Exhausted) << c.name;
        EXPECT_EQ(result.SolutionCount, c.solutions) << c.name;
        EXPECT_EQ(result.Solvable, c.solutions > 0) << c.name;
        EXPECT_GT(result.Nodes, 0) << c.name;
    }
}

TEST(LevelSolverTest, SolutionNamesEachPlacedPieceAndItsSlots) {
    // Four cells over two columns, cut into a bent tromino and a single.
    const auto level = Level("0,0|0,1|1,0|1,1|", "0,1-1,0-1,1-0,0|0,0-3,0|");
    const auto result = levelsolver::Solve(level);
    ASSERT_TRUE(result.Unique());
    ASSERT_EQ(result.Solution.size(), 2u);
    // Found by slot order: the piece on (0,0) first.
    EXPECT_EQ(result.Solution[0].PieceIndex, 1);
    EXPECT_EQ(result.Solution[0].Anchor, vec2(0, 0));
    EXPECT_EQ(result.Solution[1].PieceIndex, 0);
    EXPECT_EQ(result.Solution[1].Anchor, vec2(0, 1));
    EXPECT_EQ(result.Solution[1].Cells, (std::vector<vec2>{{0, 1}, {1, 0}, {1, 1}}));
}

TEST(LevelSolverTest, ASolutionMayNeedTheDecoy) {
    // The real domino alone cannot cover three slots; the decoy tromino can.
    const auto level = Level("2,0|2,1|2,2|", "2,0-2,1-0,0|2,0-2,1-2,2-3,0-r|");
    const auto result = levelsolver::Solve(level);
    ASSERT_TRUE(result.Unique());
    ASSERT_EQ(result.Solution.size(), 1u);
    EXPECT_EQ(result.Solution[0].PieceIndex, 1);
}

TEST(LevelSolverTest, IdenticalRealPieceIsNamedBeforeAnIdenticalDecoy) {
    const auto level = Level("0,0|0,1|", "0,0-0,1-0,0-r|0,0-0,1-3,0|");
    const auto result = levelsolver::Solve(level);
    ASSERT_TRUE(result.Unique());
    EXPECT_EQ(result.Solution.at(0).PieceIndex, 1);
}

TEST(LevelSolverTest, CountingStopsAtTheLimit) {
    // A column of six cells with straight pieces of lengths 1, 2 and 3: 3! = 6 orders.
    const auto level = Level("0,0|0,1|0,2|0,3|0,4|0,5|", "0,0-0,0|0,0-0,1-2,0|0,0-0,1-0,2-4,0|");
    EXPECT_EQ(SolveCounting(level, 10).SolutionCount, 6);
    const auto capped = SolveCounting(level, 2);
    EXPECT_EQ(capped.SolutionCount, 2);
    EXPECT_FALSE(capped.Exhausted);
    EXPECT_FALSE(capped.Unique());

    levelsolver::SolverOptions tiny;
    tiny.MaxNodes = 2;
    const auto aborted = levelsolver::Solve(level, tiny);
    EXPECT_TRUE(aborted.Aborted);
    EXPECT_FALSE(aborted.Exhausted);

    // The work of a node grows with the shapes a record has; a budget of placements tried bounds it too.
    levelsolver::SolverOptions fewTries;
    fewTries.MaxPlacementsTried = 3;
    const auto stopped = levelsolver::Solve(level, fewTries);
    EXPECT_TRUE(stopped.Aborted);
    EXPECT_FALSE(stopped.Exhausted);
    EXPECT_EQ(stopped.PlacementsTried, 4) << "the try past the budget stops the search";
    EXPECT_GT(levelsolver::Solve(level).PlacementsTried, 4);
}

TEST(LevelSolverTest, RefusesWhatItCannotSearch) {
    EXPECT_FALSE(levelsolver::Solve(levelformat::ParseLevel({"0,0|0,x|", "0,0-0,0|"})).Error.empty());
    std::vector<vec2> huge;
    for (int c = 0; c < 20; ++c)
        for (int r = 0; r < 20; ++r) huge.push_back({c, r});
    EXPECT_FALSE(levelsolver::Solve(huge, {}).Error.empty());
}

TEST(LevelSolverTest, SameShapeFollowsTheTranslation) {
    const auto pieces = levelformat::ParsePieces("0,0-1,0-0,0|1,0-2,1-0,0|1,0-2,0-0,0|").Pieces;
    EXPECT_TRUE(levelsolver::SameShape(pieces[0], pieces[1]));   // up-right step from either parity
    EXPECT_FALSE(levelsolver::SameShape(pieces[0], pieces[2]));  // down-right step
}

}  // namespace
