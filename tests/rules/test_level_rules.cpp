/*
 * Runs small records through the level rules, from a single level up to a whole collection and a
 * directory on disk. Many cases change one detail of the passing record GOOD, so a new violation
 * can be traced to that detail. World and level are part of the input, because the same record can
 * pass in one place and fail in another. Between these come tests of the tray layout and of the
 * keys by which boards are compared.
 */
#include "rules/level/HexGrid.h"
#include "rules/level/LevelRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "rules/GameShape.h"

namespace {

using levelformat::GameLevelData;
using levelrules::Rule;

// Four slots cut into a bent tromino and a single, both well apart in the tray.
const GameLevelData GOOD{"0,0|0,1|1,0|1,1|", "0,1-1,0-1,1-2,1|0,0-6,1|"};

// Used as failure text only. An empty report gets words of its own, so that a missing violation
// does not print as a blank.
std::string Describe(const levelrules::LevelReport& report) {
    std::string text;
    for (const auto& v : report.Violations)
        text += "\n  [" + std::string(levelrules::RuleName(v.Kind)) + "] " + v.Message;
    return text.empty() ? " (no violations)" : text;
}

TEST(LevelRulesTest, AGoodRecordPasses) {
    // World 2, level 5 lies outside the special rules for opening and closing levels, yet a single
    // solution is demanded there. That makes it the neutral place for most cases below.
    const auto report = levelrules::CheckLevel(2, 5, GOOD);
    EXPECT_TRUE(report.Ok()) << Describe(report);
    EXPECT_EQ(report.Slots, 4);
    EXPECT_EQ(report.Pieces, 2);
    EXPECT_EQ(report.Singles, 1);
    EXPECT_EQ(report.Solutions, 1);
    EXPECT_TRUE(report.SolutionsExact);
    EXPECT_GT(report.Difficulty, 0);
    EXPECT_EQ(report.Tray, levelrules::TrayVerdict::Spaced);
}

TEST(LevelRulesTest, EachBrokenRuleIsCaught) {
    struct Case {
        const char* name;
        // These select the rules that depend on position: GOOD passes as level 5 of world 2 but is
        // too small as level 55 of world 4.
        int world, level;
        GameLevelData record;
        Rule expected;
    };
    // A record may break several rules, so some texts appear twice with different expectations:
    // "0,1.0" is both NumberFormat and Malformed, and an uncovered slot is both CoverMismatch and
    // Unsolvable. Cells are ordered by column, then row, which is why 0,1 comes before 1,0 and has
    // to be the anchor. Addresses start at 0: columns 0 to 10 make eleven, rows 0 to 8 make nine.
    const Case cases[] = {
        {"zero padding", 2, 5, {"00,0|0,1|1,0|1,1|", GOOD.pieces}, Rule::NumberFormat},
        {"sign", 2, 5, {"+0,0|0,1|1,0|1,1|", GOOD.pieces}, Rule::NumberFormat},
        {"decimal point", 2, 5, {"0,0|0,1.0|1,0|1,1|", GOOD.pieces}, Rule::NumberFormat},
        {"decimal point breaks parsing", 2, 5, {"0,0|0,1.0|1,0|1,1|", GOOD.pieces}, Rule::Malformed},
        {"no trailing bar", 2, 5, {"0,0|0,1|1,0|1,1", GOOD.pieces}, Rule::EditorForm},
        {"doubled bar", 2, 5, {"0,0||0,1|1,0|1,1|", GOOD.pieces}, Rule::EditorForm},
        {"doubled minus", 2, 5, {GOOD.positions, "0,1--1,0-1,1-2,1|0,0-6,1|"}, Rule::EditorForm},
        {"extra field in a piece", 2, 5, {GOOD.positions, "0,1,5-1,0-1,1-2,1|0,0-6,1|"}, Rule::EditorForm},
        {"piece without cell", 2, 5, {GOOD.positions, "0,1-1,0-1,1-2,1|4,2|"}, Rule::Malformed},
        {"stone on a slot", 2, 5, {"0,0|0,1|1,0|1,1|1,1,2|", GOOD.pieces}, Rule::RepeatedCell},
        {"anchor not lowest", 2, 5, {GOOD.positions, "1,0-0,1-1,1-2,1|0,0-6,1|"}, Rule::AnchorPlacement},
        {"cells out of order", 2, 5, {GOOD.positions, "0,1-1,1-1,0-2,1|0,0-6,1|"}, Rule::CellOrder},
        {"slot left uncovered", 2, 5, {GOOD.positions, "0,1-1,0-1,1-2,1|"}, Rule::CoverMismatch},
        {"slot covered twice", 2, 5, {GOOD.positions, "0,1-1,0-1,1-2,1|0,0-0,1-6,1|"}, Rule::CoverMismatch},
        {"piece on a stone", 2, 5, {"0,0|0,1|1,0|1,1|2,0,2|", "0,1-1,0-1,1-2,1|0,0-6,1|2,0-9,1|"}, Rule::CoverMismatch},
        {"unsolvable", 2, 5, {GOOD.positions, "0,1-1,0-1,1-2,1|"}, Rule::Unsolvable},
        {"decoy off the board", 2, 5, {GOOD.positions, "0,1-1,0-1,1-2,1|0,0-6,1|5,5-6,5-10,1-r|"}, Rule::DecoyOffBoard},
        {"seven-cell piece",
         2,
         5,
         {"0,0|0,1|0,2|0,3|0,4|0,5|0,6|", "0,0-0,1-0,2-0,3-0,4-0,5-0,6-3,0|"},
         Rule::PieceSize},
        {"two singles", 2, 5, {"0,0|0,2|", "0,0-1,1|0,2-5,1|"}, Rule::ManySingles},
        {"two solutions", 2, 5, {"0,0|0,1|0,2|0,3|", "0,0-0,1-0,2-2,1|0,3-6,1|"}, Rule::NotUnique},
        {"tutorial of three pieces",
         1,
         1,
         {"0,0|0,1|0,3|0,4|0,6|0,7|", "0,0-0,1-1,1|0,3-0,4-5,1|0,6-0,7-9,1|"},
         Rule::TutorialPieces},
        {"opening level of five pieces",
         1,
         3,
         {"0,0|0,1|2,0|2,1|4,0|4,1|6,0|6,1|8,0|8,1|", "0,0-0,1-0,0|2,0-2,1-2,0|4,0-4,1-4,0|6,0-6,1-6,0|8,0-8,1-8,0|"},
         Rule::EarlyLevelSize},
        {"small closing level", 4, 55, GOOD, Rule::FinalLevelSize},
        {"eleven columns",
         2,
         5,
         {"0,0|1,0|2,0|3,0|4,0|5,0|6,0|7,0|8,0|9,0|10,0|",
          "0,0-1,0-0,0|2,0-3,0-4,0|4,0-5,0-8,0|6,0-7,0-12,0|8,0-9,0-0,3|10,0-4,3|"},
         Rule::BoardTooWide},
        {"nine rows",
         2,
         5,
         {"0,0|0,1|0,2|0,3|0,4|0,5|0,6|0,7|0,8|", "0,0-0,1-0,2-0,0|0,3-0,4-0,5-2,0|0,6-0,7-0,8-4,0|"},
         Rule::BoardTooTall},
        {"tray cell off the grid", 2, 5, {GOOD.positions, "0,1-1,0-1,1-2,1|0,0-17,1|"}, Rule::TrayOutside},
        {"tray row off the grid", 2, 5, {GOOD.positions, "0,1-1,0-1,1-2,7|0,0-6,1|"}, Rule::TrayOutside},
        {"pieces on one tray cell", 2, 5, {GOOD.positions, "0,1-1,0-1,1-2,1|0,0-3,1|"}, Rule::TrayOverlap},
        {"pieces touching in the tray", 2, 5, {GOOD.positions, "0,1-1,0-1,1-2,1|0,0-4,1|"}, Rule::TrayCrowded},
    };
    for (const Case& c : cases) {
        const auto report = levelrules::CheckLevel(c.world, c.level, c.record);
        // Asks only whether the expected rule is among the violations; others may accompany it.
        EXPECT_TRUE(report.Has(c.expected))
            << c.name << ": expected [" << levelrules::RuleName(c.expected) << "], got" << Describe(report);
    }
}

TEST(LevelRulesTest, SeveralSolutionsAreAllowedInWorldOne) {
    // The record that fails as NotUnique in world 2. The piece of three fits rows 0 to 2 with the
    // single on row 3, or rows 1 to 3 with the single on row 0, which gives the two solutions.
    const GameLevelData twoWays{"0,0|0,1|0,2|0,3|", "0,0-0,1-0,2-2,1|0,3-6,1|"};
    const auto report = levelrules::CheckLevel(1, 20, twoWays);
    EXPECT_TRUE(report.Ok()) << Describe(report);
    EXPECT_EQ(report.Solutions, 2);
}

TEST(LevelRulesTest, TrayLayoutKeepsPiecesApartInsideTheGrid) {
    // Twelve mixed pieces, as a late level has them.
    const auto pieces = levelformat::ParsePieces(
                            "0,0-0,1-1,0-0,0|0,0-1,0-2,0-0,0|0,0-0,1-0,2-1,1-0,0|0,0-1,0-1,1-2,1-0,0|"
                            "0,0-0,1-0,0|0,0-1,0-0,0|1,0-1,1-2,0-2,1-0,0|0,0-0,1-1,0-1,1-2,0-0,0|"
                            "0,0-1,0-0,0|0,1-1,0-1,1-0,0|0,0-0,1-0,2-0,3-0,0|0,0-0,1-1,1-0,0|")
                            .Pieces;
    // Makes sure the whole text was parsed; a fault would leave only the pieces before it and make
    // the layout easier.
    ASSERT_EQ(pieces.size(), 12u);
    const auto trays = levelrules::ArrangeTray(pieces, true);
    // The result is optional and is dereferenced below, so the test must stop here if no layout
    // was found.
    ASSERT_TRUE(trays);
    auto laid = pieces;
    // Tray cells come back in the order of the pieces. They replace the 0,0 that each piece has in
    // the text, on which all twelve would overlap.
    for (size_t i = 0; i < laid.size(); ++i) laid[i].TrayCell = (*trays)[i];
    EXPECT_EQ(levelrules::JudgeTray(laid), levelrules::TrayVerdict::Spaced);
}

TEST(LevelRulesTest, TrayLayoutGivesUpWhenThePiecesCannotFit) {
    std::string text;
    // Five board cells and a tray cell per piece: 30 pieces need 150 cells in the tray. The answer
    // must be an empty result for either flag, not a partial layout.
    for (int i = 0; i < 30; ++i) text += "0,0-0,1-0,2-1,0-1,1-0,0|";
    const auto pieces = levelformat::ParsePieces(text).Pieces;
    EXPECT_FALSE(levelrules::ArrangeTray(pieces, true));
    EXPECT_FALSE(levelrules::ArrangeTray(pieces, false));
}

// Odd columns sit half a cell higher, so a move by one column is more than adding 1: with 0,0
// going to 1,0, the cell 1,0 goes to 2,1 and not to 2,0. The key has to treat both as the same
// shape.
TEST(LevelRulesTest, BoardKeyIgnoresWhereTheBoardSits) {
    const auto key = [](const char* positions) {
        return levelrules::BoardKey(levelformat::ParsePositions(positions).Cells);
    };
    // The same bent shape moved by one (odd) and two (even) columns.
    EXPECT_EQ(key("0,0|0,1|1,0|"), key("1,0|1,1|2,1|"));
    EXPECT_EQ(key("0,0|0,1|1,0|"), key("2,3|2,4|3,3|"));
    EXPECT_NE(key("0,0|0,1|1,0|"), key("0,0|0,1|1,1|"));    // another shape
    // Making 1,0 a stone leaves the outline alone but changes which cells can be filled, so the
    // board key must differ.
    EXPECT_NE(key("0,0|0,1|1,0|"), key("0,0|0,1|1,0,2|"));  // a stone is not a slot
    // Counterpart of the lambda above for the outline, where slots and stones count alike.
    const auto outline = [](const char* positions) {
        return levelrules::OutlineKey(levelformat::ParsePositions(positions).Cells);
    };
    EXPECT_EQ(outline("0,0|0,1|1,0|"), outline("2,3|2,4,2|3,3|"));  // a stone still shapes the outline
    EXPECT_NE(outline("0,0|0,1|1,0|"), outline("0,0|0,1|1,1|"));
}

// Builds a complete collection, so that CheckCollection with its default options finds no gap.
// Only levels 1 to 10 of world 1 get the early record, which lets a test set the opening against
// everything after it.
std::vector<levelrules::CollectionEntry> Collection(const GameLevelData& early, const GameLevelData& rest) {
    std::vector<levelrules::CollectionEntry> entries;
    for (int world = 1; world <= GameShape::WORLDS_COUNT; ++world) {
        for (int level = 1; level <= GameShape::MAX_LEVEL; ++level) {
            entries.push_back({world, level, world == 1 && level <= 10 ? early : rest, "", ""});
        }
    }
    return entries;
}

// Looks at the violations of the collection itself, not at those inside the reports of single
// levels.
bool HasRule(const levelrules::CollectionReport& report, Rule rule) {
    for (const auto& v : report.Violations)
        if (v.Kind == rule) return true;
    return false;
}

TEST(LevelRulesTest, CollectionRules) {
    // Board cells also go up three rows, 0,1 becoming 2,4, while the tray cells 2,1 and 6,1 stay.
    // Two columns are an even move, so no row needs a parity correction.
    const GameLevelData moved{"2,3|2,4|3,3|3,4|", "2,4-3,3-3,4-2,1|2,3-6,1|"};  // GOOD moved two columns
    const GameLevelData threePieces{"0,0|0,1|0,3|0,4|0,6|0,7|", "0,0-0,1-1,1|0,3-0,4-5,1|0,6-0,7-9,1|"};

    // The first two entries supply the repeated board, the third the unexpected record.
    std::vector<levelrules::CollectionEntry> partial{
        {2, 1, GOOD, "", ""}, {2, 2, moved, "", ""}, {5, 1, GOOD, "", "x"}};
    levelrules::CollectionOptions loose;
    // Three records are far from a full set. With the default options the same entries do report
    // MissingRecord, as the call further down shows.
    loose.RequireComplete = false;
    const auto partialReport = levelrules::CheckCollection(partial, loose);
    EXPECT_TRUE(HasRule(partialReport, Rule::DuplicateBoard));
    EXPECT_TRUE(HasRule(partialReport, Rule::UnexpectedRecord));
    EXPECT_FALSE(HasRule(partialReport, Rule::MissingRecord));
    EXPECT_TRUE(HasRule(levelrules::CheckCollection(partial), Rule::MissingRecord));
    EXPECT_FALSE(HasRule(partialReport, Rule::DuplicateOutline));  // a plain repeat is named once

    // The outline of GOOD again, one cell a stone: the player sees the same board.
    const GameLevelData stoned{"2,3|2,4|3,3|3,4,2|", "2,3-2,4-3,3-2,1|"};
    // Has 1,2 where GOOD has 1,1, so it differs in outline as well as in pieces.
    const GameLevelData other{"0,0|0,1|1,0|1,2|", "0,0-0,1-1,0-2,1|"};
    const std::vector<levelrules::CollectionEntry> outlines{{2, 1, GOOD, "", ""}, {2, 2, stoned, "", ""}};
    EXPECT_TRUE(HasRule(levelrules::CheckCollection(outlines, loose), Rule::DuplicateOutline));
    const std::vector<levelrules::CollectionEntry> distinct{{2, 1, GOOD, "", ""}, {2, 2, other, "", ""}};
    EXPECT_FALSE(HasRule(levelrules::CheckCollection(distinct, loose), Rule::DuplicateOutline));

    // The same pieces everywhere: no world is harder than the one before.
    const auto flat = levelrules::CheckCollection(Collection(GOOD, GOOD));
    EXPECT_TRUE(HasRule(flat, Rule::WorldCurve));
    // Equal levels are no fault within a world: LevelCurve is about falling, while WorldCurve
    // wants a rise.
    EXPECT_FALSE(HasRule(flat, Rule::LevelCurve));
    // World 1 opens with more pieces than it continues with.
    const auto falling = levelrules::CheckCollection(Collection(threePieces, GOOD));
    EXPECT_TRUE(HasRule(falling, Rule::LevelCurve));
}

TEST(LevelRulesTest, DirectoryReadsOnlyTheNamesTheGameAsksFor) {
    const auto root = std::filesystem::path(HEXFIT_BUILD_DIR) / "test_level_rules_dir" / "Levels";
    std::filesystem::remove_all(root.parent_path());
    ASSERT_TRUE(levelformat::WriteLevelFile(root / "World_2" / "Level_1.asset", GOOD));
    // Record names carry no leading zero, so this file is reported as unexpected and gets no level
    // report, although its content is good.
    ASSERT_TRUE(levelformat::WriteLevelFile(root / "World_2" / "Level_07.asset", GOOD));
    {
        // The inner block closes the stream, so the text is on disk before CheckDirectory reads
        // it.
        std::ofstream broken(root / "World_2" / "Level_3.asset");
        broken << "{ not json";
    }
    levelrules::CollectionOptions loose;
    loose.RequireComplete = false;
    const auto report = levelrules::CheckDirectory(root, loose);
    EXPECT_TRUE(HasRule(report, Rule::UnexpectedRecord));
    // Levels 1 and 3, in that order: a file that cannot be read still gets its report, marked
    // Malformed. The size is asserted because both entries are indexed next.
    ASSERT_EQ(report.Levels.size(), 2u);
    EXPECT_TRUE(report.Levels[0].Ok()) << Describe(report.Levels[0]);
    EXPECT_TRUE(report.Levels[1].Has(Rule::Malformed));
    std::filesystem::remove_all(root.parent_path());
}

}  // namespace
