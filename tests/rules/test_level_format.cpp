/*
 * Checks the text form of level records in both directions: splitting, addresses, positions and
 * pieces first, then JSON and files. A parse result carries what was read plus an optional error,
 * so the tests settle Ok or Error before they look at the contents. Most tests run a table of
 * short texts through one parser. The last one works on disk, in a folder under HEXFIT_BUILD_DIR
 * that it clears before and after.
 */
#include "rules/level/LevelFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using glm::vec2;
using levelformat::ParseErrorKind;

// Keeps the order of the record, so comparisons with the result also check the order of the cells.
std::vector<vec2> Positions(const levelformat::ParsedPositions& parsed, bool stones) {
    std::vector<vec2> result;
    for (const auto& cell : parsed.Cells) {
        if (cell.IsStone == stones) result.push_back(cell.Position);
    }
    return result;
}

TEST(LevelFormatTest, ListSplittingDropsEmptyPieces) {
    using List = std::vector<std::string>;
    // The bar closes an entry instead of separating two, so the last one must not produce an empty
    // third piece.
    EXPECT_EQ(levelformat::BuildListFromString("0,0|0,1|", '|'), (List{"0,0", "0,1"}));
    EXPECT_EQ(levelformat::BuildListFromString("|0,0||0,1|", '|'), (List{"0,0", "0,1"}));
    EXPECT_EQ(levelformat::BuildListFromString("", '|'), List{});
    EXPECT_EQ(levelformat::BuildListFromString("||", '|'), List{});
    EXPECT_EQ(levelformat::BuildListFromString("1,1--5,1", '-'), (List{"1,1", "5,1"}));
}

TEST(LevelFormatTest, AddressTextRoundTrip) {
    EXPECT_EQ(levelformat::ConvertToVector2("3,4"), vec2(3, 4));
    // A third field is ignored here; it gains a meaning only in ParsePositions, where it marks a
    // stone.
    EXPECT_EQ(levelformat::ConvertToVector2("3,4,9"), vec2(3, 4));
    EXPECT_EQ(levelformat::ConvertToVector2("3"), std::nullopt);
    EXPECT_EQ(levelformat::ConvertToVector2("3,x"), std::nullopt);
    // The whole field has to be an integer: "4.5" is refused, not read as 4.
    EXPECT_EQ(levelformat::ConvertToVector2("3,4.5"), std::nullopt);
    EXPECT_EQ(levelformat::ConvertToString({12, 0}), "12,0");
    // Fractions are cut, not rounded: 3.9 becomes 3. Writing them out would give text that
    // ConvertToVector2 refuses.
    EXPECT_EQ(levelformat::ConvertToString({3.9f, 2.2f}), "3,2");
}

TEST(LevelFormatTest, PositionsWithEmptyEntriesGiveTheSameSlots) {
    const auto plain = levelformat::ParsePositions("0,0|0,1|");
    const auto padded = levelformat::ParsePositions("|0,0||0,1|");
    ASSERT_TRUE(plain.Ok());
    ASSERT_TRUE(padded.Ok());
    EXPECT_EQ(plain.Slots(), (std::vector<vec2>{{0, 0}, {0, 1}}));
    EXPECT_EQ(padded.Slots(), plain.Slots());
}

TEST(LevelFormatTest, ThreeOrMoreFieldsMakeAStone) {
    // The number of fields alone decides. "5,1,x,y" parses although x and y are no numbers, so
    // only the first two fields may be converted.
    const auto parsed = levelformat::ParsePositions("0,0|3,4,7|5,1,x,y|");
    ASSERT_TRUE(parsed.Ok());
    EXPECT_EQ(Positions(parsed, false), (std::vector<vec2>{{0, 0}}));
    EXPECT_EQ(Positions(parsed, true), (std::vector<vec2>{{3, 4}, {5, 1}}));
    EXPECT_EQ(parsed.Slots(), (std::vector<vec2>{{0, 0}}));
}

TEST(LevelFormatTest, PositionFaultsSayWhereParsingStopped) {
    struct Case {
        const char* text;
        ParseErrorKind kind;
        int index;
        size_t cellsRead;  // entries the first pass gets through
    };
    // EntryIndex counts from zero: in "0,0|1,1|2|3,0|" the lone "2" is entry 2, and two cells were
    // read before it. A number too large for an int counts as BadNumber. For a repeat the index
    // names the second occurrence, here entry 2, not the first.
    const Case cases[] = {
        {"0,0|1,x|2,0|", ParseErrorKind::BadNumber, 1, 1},
        {"0,0|1,1|2|3,0|", ParseErrorKind::TooFewFields, 2, 2},
        {"0,0|1.0,1|", ParseErrorKind::BadNumber, 1, 1},
        {"0,0|,1|", ParseErrorKind::BadNumber, 1, 1},
        {"0,0|99999999999,1|", ParseErrorKind::BadNumber, 1, 1},
        // A repeat stops only the second pass: the first one has read every entry.
        {"0,0|1,0|0,0|2,0|", ParseErrorKind::RepeatedSlot, 2, 4},
    };
    for (const Case& c : cases) {
        const auto parsed = levelformat::ParsePositions(c.text);
        // Has to be an ASSERT, because the following lines dereference Error.
        ASSERT_TRUE(parsed.Error) << c.text;
        EXPECT_EQ(parsed.Error->Kind, c.kind) << c.text;
        EXPECT_EQ(parsed.Error->EntryIndex, c.index) << c.text;
        EXPECT_EQ(parsed.Cells.size(), c.cellsRead) << c.text;
        // The message must quote the faulty entry, so that it can be found in the record.
        EXPECT_NE(parsed.Error->Message().find(parsed.Error->Entry), std::string::npos);
    }
}

TEST(LevelFormatTest, StoneOnASlotAddressIsNoParseFault) {
    // Only slots are compared for repeats while parsing. The clash with a stone is left to
    // CheckLevel, which reports it as RepeatedCell.
    const auto parsed = levelformat::ParsePositions("0,0|0,0,2|");
    EXPECT_TRUE(parsed.Ok());
}

TEST(LevelFormatTest, PiecesOfTheExampleRecord) {
    // The last address of a piece is its tray cell and the ones before it are board cells, so four
    // addresses make a piece of three. A closing "r" marks the piece as extra and is set aside
    // first. Ids follow the order in the record, from 0.
    const auto parsed = levelformat::ParsePieces("0,0-0,1-1,0-2,1|1,1-5,1|0,1-0,0-r|");
    ASSERT_TRUE(parsed.Ok());
    ASSERT_EQ(parsed.Pieces.size(), 3u);
    const auto& first = parsed.Pieces[0];
    EXPECT_EQ(first.Id, 0);
    EXPECT_EQ(first.Cells, (std::vector<vec2>{{0, 0}, {0, 1}, {1, 0}}));
    EXPECT_EQ(first.TrayCell, vec2(2, 1));
    EXPECT_FALSE(first.IsExtra);
    EXPECT_EQ(first.TilePositions(), (std::vector<vec2>{{0, 0}, {0, 1}, {1, 0}}));
    EXPECT_EQ(parsed.Pieces[1].Cells, (std::vector<vec2>{{1, 1}}));
    EXPECT_EQ(parsed.Pieces[1].TrayCell, vec2(5, 1));
    const auto& decoy = parsed.Pieces[2];
    EXPECT_EQ(decoy.Id, 2);
    EXPECT_TRUE(decoy.IsExtra);
    EXPECT_EQ(decoy.Cells, (std::vector<vec2>{{0, 1}}));
    EXPECT_EQ(decoy.TrayCell, vec2(0, 0));
}

TEST(LevelFormatTest, PieceSyntaxEdgeCases) {
    struct Case {
        const char* text;
        std::vector<vec2> cells;
        vec2 tray;
        bool extra;
    };
    // Empty items vanish before the tray cell is picked. "-4,0-0,0" splits into "4,0" and "0,0",
    // so the cell is 4,0; in "2,0-3,0-r-" the "r" still counts as the last item.
    const Case cases[] = {
        {"2,0-2,1-3,0-r", {{2, 0}, {2, 1}}, {3, 0}, true},
        {"2,0--2,1--3,0", {{2, 0}, {2, 1}}, {3, 0}, false},  // "--" reads as "-"
        {"2,0,9-3,0,x", {{2, 0}}, {3, 0}, false},            // extra fields ignored
        {"||2,0-3,0||", {{2, 0}}, {3, 0}, false},
        {"2,0-3,0-r-", {{2, 0}}, {3, 0}, true},
        {"-4,0-0,0", {{4, 0}}, {0, 0}, false},  // a minus sign is a separator here, never a sign
    };
    for (const Case& c : cases) {
        const auto parsed = levelformat::ParsePieces(c.text);
        // Dereferencing Error is fine here: gtest evaluates the streamed text only when the
        // assertion fails.
        ASSERT_TRUE(parsed.Ok()) << c.text << ": " << parsed.Error->Message();
        ASSERT_EQ(parsed.Pieces.size(), 1u) << c.text;
        EXPECT_EQ(parsed.Pieces[0].Cells, c.cells) << c.text;
        EXPECT_EQ(parsed.Pieces[0].TrayCell, c.tray) << c.text;
        EXPECT_EQ(parsed.Pieces[0].IsExtra, c.extra) << c.text;
    }
}

TEST(LevelFormatTest, PieceFaultsKeepThePiecesBeforeThem) {
    struct Case {
        const char* text;
        ParseErrorKind kind;
        int index;
    };
    // Once "r" is taken off, "4,2-r" is down to one item, which is the tray cell, so no board cell
    // remains. "---" survives the split at bars as an entry and only then falls apart into
    // nothing, so it is a fault and not a skipped entry.
    const Case cases[] = {
        {"0,0-1,1|4,2|", ParseErrorKind::PieceWithoutCell, 1},  // a single item is only a tray cell
        {"0,0-1,1|4,2-r|", ParseErrorKind::PieceWithoutCell, 1}, {"0,0-1,1|r|", ParseErrorKind::PieceWithoutCell, 1},
        {"0,0-1,1|---|", ParseErrorKind::PieceWithoutCell, 1},   {"0,0-1,1|1,a-2,2|", ParseErrorKind::BadNumber, 1},
        {"0,0-1,1|1-2,2|", ParseErrorKind::TooFewFields, 1},
    };
    for (const Case& c : cases) {
        const auto parsed = levelformat::ParsePieces(c.text);
        ASSERT_TRUE(parsed.Error) << c.text;
        EXPECT_EQ(parsed.Error->Kind, c.kind) << c.text;
        EXPECT_EQ(parsed.Error->EntryIndex, c.index) << c.text;
        // Parsing stops at the fault, so the index of the bad piece equals the number of pieces
        // kept.
        EXPECT_EQ(parsed.Pieces.size(), static_cast<size_t>(c.index)) << c.text;
    }
}

TEST(LevelFormatTest, WritersUseTheEditorForm) {
    const auto positions = levelformat::ParsePositions("0,0|1,0|3,4,7|");
    // The writer gives every stone the third field 2, whatever was read: 7 comes back as 2. Text
    // with stones therefore need not survive a round trip unchanged.
    EXPECT_EQ(levelformat::WritePositions(positions.Cells), "0,0|1,0|3,4,2|");
    const std::string pieces = "0,0-0,1-1,0-2,1|1,1-5,1|0,1-0,0-r|";
    EXPECT_EQ(levelformat::WritePieces(levelformat::ParsePieces(pieces).Pieces), pieces);
}

TEST(LevelFormatTest, ResourcePathOfARecord) {
    // The resource path has neither root folder nor extension; LevelFilePath adds both.
    EXPECT_EQ(levelformat::LevelResourcePath(1, 1), "Levels/World_1/Level_1");
    EXPECT_EQ(levelformat::LevelResourcePath(4, 60), "Levels/World_4/Level_60");
    EXPECT_EQ(levelformat::LevelFilePath("assets", 2, 10),
              std::filesystem::path("assets/Levels/World_2/Level_10.asset"));
}

TEST(LevelFormatTest, RecordJson) {
    const levelformat::GameLevelData level{"0,0|1,0|", "0,0-1,0-0,0|"};
    const std::string json = levelformat::LevelRecordToJson(level);
    EXPECT_LT(json.find("positions"), json.find("pieces"));
    EXPECT_EQ(levelformat::LevelRecordFromJson(json), level);
    // A missing key reads as an empty string, while a key holding null or a number is refused
    // below.
    EXPECT_EQ(levelformat::LevelRecordFromJson(R"({"positions":"0,0|"})"), (levelformat::GameLevelData{"0,0|", ""}));

    for (const char* bad : {"", "[1,2]", R"({"positions": 3})", R"({"pieces": null})", "{"}) {
        std::string error;
        EXPECT_EQ(levelformat::LevelRecordFromJson(bad, &error), std::nullopt) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(LevelFormatTest, RecordFilesWriteAndReadBack) {
    const auto root = std::filesystem::path(HEXFIT_BUILD_DIR) / "test_level_format_files";
    std::filesystem::remove_all(root);
    const auto file = levelformat::LevelFilePath(root, 3, 7);
    const levelformat::GameLevelData level{"0,0|0,1|", "0,0-0,1-4,1|"};

    std::string error;
    // Nothing exists after remove_all, so this read must fail and give a reason.
    EXPECT_EQ(levelformat::ReadLevelFile(file, &error), std::nullopt);
    EXPECT_FALSE(error.empty());
    // The folders are gone too, so the write has to create them.
    ASSERT_TRUE(levelformat::WriteLevelFile(file, level, &error)) << error;
    EXPECT_EQ(levelformat::ReadLevelFile(file), level);
    // No temporary file may stay behind next to the record.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    // A folder in the way of the record: the write fails and says so.
    const auto blocked = root / "blocked.asset";
    std::filesystem::create_directories(blocked);
    // The text of the failed read is still in here and would satisfy the check below by itself.
    error.clear();
    EXPECT_FALSE(levelformat::WriteLevelFile(blocked, level, &error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(root);
}

}  // namespace
