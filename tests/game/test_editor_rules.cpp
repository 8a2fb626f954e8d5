// The level editor's rules: what its inputs accept, which cells a press of the pieces button takes, the texts it
// writes, and where its records go.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/board/EditorLevelStore.h"
#include "rules/level/EditorRules.h"
#include "rules/level/LevelFormat.h"
#include "rules/level/LevelRules.h"
#include "support/TempFolder.h"

namespace {

using glm::vec2;
namespace fs = std::filesystem;

// One row of the clamp table: the text as typed, the bounds of the field it went into, and the
// text the field must then show.
struct ClampCase {
    const char* name;
    editorrules::InputBounds bounds;
    const char* typed;
    const char* expected;
};

// The clamp works from text to text, so it also has to settle input that is not a number. A lone
// minus becomes empty, empty input stays empty, and "1x" comes back untouched instead of being cut
// to 1. A number outside the bounds moves to the nearer end: "8" rows gives "7", "-4" rows gives
// "1".
TEST(EditorRules, InputsKeepTheirValuesInBounds) {
    const ClampCase cases[] = {
        {"lone minus is emptied", editorrules::ROW_BOUNDS, "-", ""},
        {"empty stays empty", editorrules::COLUMN_BOUNDS, "", ""},
        {"rows below one", editorrules::ROW_BOUNDS, "0", "1"},
        {"negative rows", editorrules::ROW_BOUNDS, "-4", "1"},
        {"seven rows stay", editorrules::ROW_BOUNDS, "7", "7"},
        {"eight rows become seven", editorrules::ROW_BOUNDS, "8", "7"},
        {"columns below one", editorrules::COLUMN_BOUNDS, "0", "1"},
        {"eight columns are allowed", editorrules::COLUMN_BOUNDS, "8", "8"},
        {"ten columns stay", editorrules::COLUMN_BOUNDS, "10", "10"},
        {"eleven columns become ten", editorrules::COLUMN_BOUNDS, "11", "10"},
        {"huge columns", editorrules::COLUMN_BOUNDS, "9999", "10"},
        {"world zero", editorrules::WORLD_BOUNDS, "0", "1"},
        {"world five", editorrules::WORLD_BOUNDS, "5", "4"},
        {"negative world", editorrules::WORLD_BOUNDS, "-2", "1"},
        {"level sixty stays", editorrules::LEVEL_BOUNDS, "60", "60"},
        {"level past the last", editorrules::LEVEL_BOUNDS, "61", "60"},
        {"not a number stays as typed", editorrules::LEVEL_BOUNDS, "1x", "1x"},
    };
    for (const ClampCase& c : cases) EXPECT_EQ(editorrules::ClampInputText(c.typed, c.bounds), c.expected) << c.name;
}

TEST(EditorRules, TheWidestBoardTheColumnsAllowFitsTheBoardArea) {
    std::vector<vec2> cells;
    // A full rectangle of the greatest column and row counts stretches furthest both ways, so any
    // smaller choice in the editor fits if this one does. Raising either constant has to keep both
    // limits below satisfied.
    for (int col = 0; col < editorrules::MAX_COLUMNS; ++col)
        for (int row = 0; row < editorrules::MAX_ROWS; ++row) cells.push_back({col, row});
    const glm::vec2 size = hexgrid::BoardSize(cells);
    EXPECT_LE(size.x, levelrules::MAX_BOARD_WIDTH);
    EXPECT_LE(size.y, levelrules::MAX_BOARD_HEIGHT);
}

TEST(EditorRules, PiecesAreWrittenColumnByColumnSoTheFirstCellIsTheAnchor) {
    const std::vector<vec2> cells{{2, 1}, {1, 3}, {1, 0}, {2, 0}};
    // The order is by column first and by row within a column. (1,0) therefore leads although it
    // was picked third, and (1,3) comes before (2,0) despite its higher row.
    EXPECT_EQ(editorrules::InRecordOrder(cells), (std::vector<vec2>{{1, 0}, {1, 3}, {2, 0}, {2, 1}}));
}

TEST(EditorRules, FreshCellsLeaveOutWhatIsAlreadyUsed) {
    struct Case {
        const char* name;
        std::vector<vec2> unmarked, used, expected;
    };
    // The result follows the order of the first list, while the order of the used list has no
    // influence. Taking (0,0) out of (3,1), (0,0), (1,0) leaves (3,1), (1,0), unsorted.
    const Case cases[] = {
        {"nothing unmarked", {}, {{0, 0}}, {}},
        {"all already used", {{0, 0}, {1, 0}}, {{1, 0}, {0, 0}}, {}},
        {"used ones skipped, order kept", {{3, 1}, {0, 0}, {1, 0}}, {{0, 0}}, {{3, 1}, {1, 0}}},
        {"nothing used yet", {{0, 1}, {0, 0}}, {}, {{0, 1}, {0, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(editorrules::FreshCells(c.unmarked, c.used), c.expected) << c.name;
}

TEST(EditorRules, TextsAreInTheFormTheBoardReads) {
    // A slot is written as two numbers and a stone as three, the third being 2. Each entry ends
    // with a bar, the last one too, so that texts can be joined by plain concatenation.
    EXPECT_EQ(editorrules::PositionsText(std::vector<vec2>{{0, 0}, {1, 0}}, std::vector<vec2>{{2, 0}}),
              "0,0|1,0|2,0,2|");
    // A piece is its cells joined by dashes, then one closing pair that is not a cell but the
    // position passed as second argument. The flag adds "-r", which marks a decoy.
    EXPECT_EQ(editorrules::PieceText(std::vector<vec2>{{10, 2}, {10, 3}}, {5, 1}, false), "10,2-10,3-5,1|");
    EXPECT_EQ(editorrules::PieceText(std::vector<vec2>{{0, 1}}, {12, 6}, true), "0,1-12,6-r|");
    const std::vector<std::vector<vec2>> groups{{{1, 0}, {0, 1}, {0, 0}}, {{1, 1}}};
    // Groups are put in record order before writing, so (1,0), (0,1), (0,0) comes out starting
    // with 0,0. Every group gets 0,0 as its closing pair, and so does the decoy below.
    EXPECT_EQ(editorrules::GroupsText(groups), "0,0-0,1-1,0-0,0|1,1-0,0|");
    EXPECT_EQ(editorrules::DecoyText(std::vector<vec2>{{0, 1}, {0, 0}}), "0,0-0,1-0,0-r|");
}

TEST(EditorRules, ACutWrittenByTheEditorMeetsTheRecordInvariants) {
    // An awkward cut: cells picked in any order, a stone on the board, a decoy over used cells.
    const std::vector<vec2> slots{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    // Together the two groups take each of the six slots exactly once, with the cells deliberately
    // out of record order.
    const std::vector<std::vector<vec2>> groups{{{2, 1}, {1, 1}, {0, 1}}, {{2, 0}, {0, 0}, {1, 0}}};
    // The decoy text is appended to that of the real pieces, which works because each piece closes
    // with its own bar. Its cells (1,1) and (1,0) are already taken by the groups, so a check that
    // counted decoys as cover would report a mismatch.
    const levelformat::GameLevelData record{
        editorrules::PositionsText(slots, std::vector<vec2>{{3, 0}}),
        editorrules::GroupsText(groups) + editorrules::DecoyText(std::vector<vec2>{{1, 1}, {1, 0}})};
    const levelrules::LevelReport report = levelrules::CheckLevel(2, 5, record);
    // Only the rules on form, order and cover are asserted. All pieces share the closing pair 0,0
    // here, so what the report says about other rules is left open.
    for (levelrules::Rule rule :
         {levelrules::Rule::Malformed, levelrules::Rule::NumberFormat, levelrules::Rule::EditorForm,
          levelrules::Rule::AnchorPlacement, levelrules::Rule::CellOrder, levelrules::Rule::CoverMismatch,
          levelrules::Rule::DecoyOffBoard})
        EXPECT_FALSE(report.Has(rule)) << levelrules::RuleName(rule) << ": " << editorrules::Verdict(report);
    EXPECT_EQ(report.Stones, 1);
    EXPECT_EQ(report.Decoys, 1);
    EXPECT_TRUE(editorrules::PiecesCoverBoard(record));
}

TEST(EditorRules, PiecesCoverTheBoardOnlyExactlyOnce) {
    struct Case {
        const char* name;
        const char* positions;
        const char* pieces;
        bool covers;
    };
    // In "0,0-0,1-0,0|" the covered cells are 0,0 and 0,1, and the closing 0,0 covers nothing.
    // With "1,0-2,0|" added, the three slots are covered once each. Text that cannot be parsed
    // counts as not covering.
    const Case cases[] = {
        {"exact cover", "0,0|0,1|1,0|", "0,0-0,1-0,0|1,0-2,0|", true},
        {"a decoy may overlap", "0,0|0,1|1,0|", "0,0-0,1-0,0|1,0-2,0|0,1-4,0-r|", true},
        {"a slot left bare", "0,0|0,1|1,0|", "0,0-0,1-0,0|", false},
        {"a slot covered twice", "0,0|0,1|1,0|", "0,0-0,1-0,0|0,1-1,0-2,0|", false},
        {"a cell off the board", "0,0|0,1|", "0,0-0,1-0,0|1,0-2,0|", false},
        {"a stone is no slot", "0,0|1,0,2|", "0,0-0,0|", true},
        {"malformed pieces", "0,0|", "0,0-x,1|", false},
    };
    for (const Case& c : cases) EXPECT_EQ(editorrules::PiecesCoverBoard({c.positions, c.pieces}), c.covers) << c.name;
}

TEST(EditorRules, VerdictNamesTheFiguresOrTheFaults) {
    const std::string ready =
        editorrules::Verdict(levelrules::CheckLevel(2, 5, {"0,0|0,1|1,0|1,1|", "0,0-0,1-1,0-0,0|1,1-6,0|"}));
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // that the verdict begins with this text.
    EXPECT_EQ(ready.rfind("Ready: 4 slots, 2 pieces, 1 solution", 0), 0u) << ready;
    EXPECT_NE(ready.find("tray spaced"), std::string::npos) << ready;
    const std::string twice =
        editorrules::Verdict(levelrules::CheckLevel(2, 5, {"0,0|0,1|1,0|1,1|", "0,0-0,1-1,0-0,0|0,0-6,0|"}));
    // Moving the single-cell piece from 1,1 to 0,0 causes two problems at once: (0,0) is now
    // covered twice and (1,1) not at all.
    EXPECT_EQ(twice.rfind("Not ready (2 problems): ", 0), 0u) << twice;
    EXPECT_NE(twice.find("slot (0,0) is covered by more than one piece"), std::string::npos) << twice;
    EXPECT_NE(twice.find("slot (1,1) is covered by no piece"), std::string::npos) << twice;
}

class EditorStore : public testing::Test {
protected:
    // Must stay declared before the path below, which is initialised from it; members are
    // initialised in order of declaration.
    testsupport::TempFolder folder{"hexfit-editor-store"};
    const fs::path dir = folder / "levels";  // made by the store when it first writes
};

TEST_F(EditorStore, RecordsGoToTheirExactFileAndNowhereElse) {
    const EditorLevelStore store(dir);
    EXPECT_EQ(store.FileOf(2, 17), dir / "World_2" / "Level_17.asset");
    EXPECT_EQ(store.FileOf(4, 60), dir / "World_4" / "Level_60.asset");
    // Worlds run from 1 to 4 and levels from 1 to 60. Each pair breaks one of these ranges, on
    // either side, and must yield no file name, a failed write and an error text.
    for (auto [world, level] : {std::pair{0, 1}, {5, 1}, {-1, 3}, {1, 0}, {1, 61}, {1, -60}}) {
        EXPECT_FALSE(store.FileOf(world, level)) << world << ":" << level;
        std::string error;
        EXPECT_FALSE(store.Write(world, level, {"0,0|", "0,0-0,0|"}, &error));
        EXPECT_FALSE(error.empty());
    }
    // A refused write must not leave even the levels folder behind.
    EXPECT_FALSE(fs::exists(dir));
}

TEST_F(EditorStore, WritesWholeRecordsAndReadsThemBack) {
    const EditorLevelStore store(dir);
    EXPECT_FALSE(store.Exists(1, 3));
    EXPECT_FALSE(store.Read(1, 3));
    const GameLevel first{"0,0|0,1|", "0,0-0,1-0,0|"};
    // Shorter than the first record in both texts, so remains of the old content would show up
    // when it is read back.
    const GameLevel second{"0,0|", "0,0-3,1|"};
    ASSERT_TRUE(store.Write(1, 3, first));
    ASSERT_TRUE(store.Write(1, 3, second));
    EXPECT_TRUE(store.Exists(1, 3));
    EXPECT_EQ(store.Read(1, 3), second);
    // Replaced through a temporary file that is gone afterwards.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir / "World_1")) files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<fs::path>{"Level_3.asset"});
}

TEST_F(EditorStore, AnUnreadableRecordIsReportedNotTakenForAbsent) {
    const EditorLevelStore store(dir);
    // An output stream does not create missing folders, so the world folder has to exist first.
    fs::create_directories(dir / "World_1");
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before the read.
    std::ofstream(dir / "World_1" / "Level_2.asset") << "not a record";
    std::string error;
    EXPECT_FALSE(store.Read(1, 2, &error));
    EXPECT_NE(error.find("Level_2.asset"), std::string::npos) << error;
    error.clear();
    // Both reads return nothing, and only the error text tells them apart: a damaged file is named
    // in it, a missing one leaves it empty. Callers need that difference to avoid treating a
    // damaged level as a free slot.
    EXPECT_FALSE(store.Read(1, 9, &error));
    EXPECT_TRUE(error.empty()) << error;
}

TEST_F(EditorStore, ByDefaultRecordsLandInTheSourceTreeOrElseTheShippedLevels) {
    // Given the assets folder of the build tree, the answer is the Levels folder of the source
    // tree, not the one beneath the argument.
    EXPECT_EQ(EditorLevelStore::DefaultLevelsDir(fs::path(HEXFIT_BUILD_DIR) / "assets"),
              fs::path(HEXFIT_SOURCE_DIR) / "assets" / "Levels");
    // An installed tree has no build cache beside its assets: its own Levels folder.
    const fs::path installed = dir / "share" / "hexfit";
    fs::create_directories(installed);
    EXPECT_EQ(EditorLevelStore::DefaultLevelsDir(installed), installed / "Levels");
}

}  // namespace
