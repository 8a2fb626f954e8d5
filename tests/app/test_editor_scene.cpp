// The level editor on the headless host: inputs, buttons, marking cells, cutting the board into pieces and decoys,
// arranging the tray by dragging, and the record written after every change.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/EditorScene.h"
#include "engine/Button.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "game/board/EditorLevelStore.h"
#include "game/board/MakeLevelController.h"
#include "game/board/Piece2.h"
#include "game/board/Tile.h"
#include "game/board/TileRegion2.h"
#include "game/board/Utils.h"
#include "rules/Scene.h"
#include "rules/level/EditorRules.h"
#include "rules/level/LevelRules.h"
#include "support/TempFolder.h"
#include <glm/geometric.hpp>

namespace {

using glm::vec2;
using glm::vec3;
namespace fs = std::filesystem;

// Works the editor through its scene: Open builds it over levelsDir, Type and Press fill inputs
// and tap buttons, TapCells marks board cells and DragAnchor moves tray pieces. Results are then
// read from the controller, the tile region and the record on disk. C() and Region() dereference
// singletons, so they and the helpers built on them need Open first; WriteRecord and Record go
// straight to the store and work without it.
class Editor : public testing::Test {
protected:
    void SetUp() override {
        // A small window: these tests look at objects, not pixels, and software drawing is most of their time.
        host = std::make_unique<engine::HeadlessHost>("", 180, 320);
        ASSERT_TRUE(host->Ok());
    }
    void TearDown() override {
        host.reset();
    }

    // Preferences the editor should start from have to be set before this call.
    void Open() {
        host->Rt().RegisterScene(SceneIndex(Scene::LevelEditor), "LevelEditor",
                                 [dir = levelsDir] { app::BuildEditorScene({.levelsDir = dir}); });
        // The scene is registered under SceneIndex(Scene::LevelEditor) but loaded by number, so
        // the two must stay equal.
        host->Rt().LoadSceneNow(4);
        host->Step(2);
        // A failed ASSERT in a helper ends that helper only; the test that called it runs on.
        ASSERT_NE(MakeLevelController::Instance(), nullptr);
    }

    MakeLevelController& C() { return *MakeLevelController::Instance(); }
    TileRegion2& Region() { return *TileRegion2::Instance(); }
    engine::InputField& Input(const char* name) { return *host->Find(name)->GetComponent<engine::InputField>(); }
    engine::Button& Button(const char* name) { return *host->Find(name)->GetComponent<engine::Button>(); }
    void Press(const char* name) { host->Tap(*host->Find(name)); }
    // Sets the text directly, without focus or keyboard input. The typed path has its own test,
    // TypingGoesOnlyToTheInputTappedLast.
    void Type(const char* input, const std::string& text) { Input(input).SetText(text); }

    // Opens the editor on an empty columns x rows grid for world:level.
    void AddBlank(int world, int level, int columns, int rows) {
        Open();
        Type("WorldInput", std::to_string(world));
        Type("LevelInput", std::to_string(level));
        Type("ColumnsInput", std::to_string(columns));
        Type("RowsInput", std::to_string(rows));
        Press("LoadButton");
        ASSERT_TRUE(C().RecordLoaded());
    }
    void WriteRecord(int world, int level, const GameLevel& record) {
        ASSERT_TRUE(EditorLevelStore(levelsDir).Write(world, level, record));
    }
    // Reads the disk afresh at each call, so it shows what was written and not what the editor
    // holds in memory. Empty when there is no record.
    std::optional<GameLevel> Record(int world, int level) { return EditorLevelStore(levelsDir).Read(world, level); }

    // Addresses are column first, then row, both from 0. The cell must exist, since the result is
    // dereferenced.
    Tile& Cell(vec2 address) { return *Region().slots.Find(address); }
    // A tap toggles, so a cell listed twice would end as it began.
    void TapCells(std::initializer_list<vec2> cells) {
        for (vec2 cell : cells) host->Tap(Cell(cell).gameObject().WorldPosition());
    }
    vec3 TrayWorld(vec2 cell) { return Region().bottomSlots.Find(cell)->gameObject().WorldPosition(); }
    Piece2& P(size_t i) { return *Region().pieces.at(i); }
    // Drags a tray piece by its anchor so the anchor ends over target, and waits for it to settle.
    void DragAnchor(Piece2& piece, vec3 target) {
        host->Drag(piece.gameObject().WorldPosition(), target, 3);
        // A dropped piece takes some frames to land or fly back; bottomPosition and the record are
        // to be read only after that.
        ASSERT_TRUE(host->StepUntil([&] { return piece.status == Piece::Status::OnBottom; }));
    }

    testsupport::TempFolder folder{"hexfit-editor-scene"};
    fs::path levelsDir = folder / "levels";  // made by the editor when it first writes
    std::unique_ptr<engine::HeadlessHost> host;
};

TEST_F(Editor, StartsFromTheStoredWorldAndLevelWithEverythingDisabled) {
    host->Rt().Prefs().SetInt(MakeLevelController::WORLD_PREFERENCE, 3);
    host->Rt().Prefs().SetInt(MakeLevelController::LEVEL_PREFERENCE, 7);
    WriteRecord(3, 7, {"0,0|", "0,0-0,0|"});
    Open();
    EXPECT_TRUE(Utils::IsMakingLevel());
    EXPECT_EQ(Input("WorldInput").GetText(), "3");
    EXPECT_EQ(Input("LevelInput").GetText(), "7");
    // The stored record has a single cell, yet 5 and 6 are shown: the record is not loaded before
    // the button is pressed.
    EXPECT_EQ(Input("RowsInput").GetText(), "5");
    EXPECT_EQ(Input("ColumnsInput").GetText(), "6");
    EXPECT_EQ(C().loadLevelText->GetText(), "Load");
    for (const char* name : {"MapButton", "PiecesButton", "ApplyButton"})
        EXPECT_FALSE(Button(name).Interactable()) << name;
    // World 3 has no record for level 8, so the same button now offers to add one.
    Type("LevelInput", "8");
    EXPECT_EQ(C().loadLevelText->GetText(), "Add");

    // The tray grid: 17 x 7 cells, each labelled with its address.
    ASSERT_EQ(Region().bottomSlots.size(), 17u * 7u);
    const Tile* corner = Region().bottomSlots.Find({16, 6});
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->gameObject().GetComponentInChildren<engine::Text>()->GetText(), "16,6");
}

TEST_F(Editor, InputsAreParsedAndKeptInBounds) {
    Open();
    // typed goes in, shown is what the input reads afterwards, and field points to the
    // controller's member that must then hold value. The member pointer lets one loop cover all
    // four inputs.
    struct Case {
        const char* input;
        const char* typed;
        const char* shown;
        int MakeLevelController::*field;
        int value;
    };
    // The cases run in order on one scene, and the "-" case relies on the 7 left by the case
    // before it. Out-of-range numbers go to the nearest bound: rows 1 to 7, columns up to 10,
    // worlds 1 to 4, levels up to 60. So 8 is cut to 7 as a row count but stands as a column
    // count.
    const Case cases[] = {
        {"RowsInput", "0", "1", &MakeLevelController::numRow, 1},
        {"RowsInput", "8", "7", &MakeLevelController::numRow, 7},
        {"RowsInput", "-", "", &MakeLevelController::numRow, 7},  // emptied; the last value stands
        {"ColumnsInput", "0", "1", &MakeLevelController::numCol, 1},
        {"ColumnsInput", "8", "8", &MakeLevelController::numCol, 8},
        {"ColumnsInput", "25", "10", &MakeLevelController::numCol, 10},
        {"WorldInput", "9", "4", &MakeLevelController::world, 4},
        {"WorldInput", "-1", "1", &MakeLevelController::world, 1},
        {"LevelInput", "75", "60", &MakeLevelController::level, 60},
        {"LevelInput", "12", "12", &MakeLevelController::level, 12},
    };
    for (const Case& c : cases) {
        Type(c.input, c.typed);
        EXPECT_EQ(Input(c.input).GetText(), c.shown) << c.input << " " << c.typed;
        EXPECT_EQ(C().*c.field, c.value) << c.input << " " << c.typed;
    }
}

TEST_F(Editor, TypingGoesOnlyToTheInputTappedLast) {
    Open();
    host->Tap(*host->Find("WorldInput"));
    host->Tap(*host->Find("LevelInput"));
    EXPECT_FALSE(Input("WorldInput").IsFocused());
    ASSERT_TRUE(Input("LevelInput").IsFocused());
    // Queued text reaches the input during the next Step. It is appended: the "1" already there
    // and the typed "2" make 12, while the world input keeps its "1".
    host->Rt().GetInput().QueueText("2");
    host->Step();
    EXPECT_EQ(Input("WorldInput").GetText(), "1");
    EXPECT_EQ(Input("LevelInput").GetText(), "12");
    EXPECT_EQ(C().level, 12);
    Press("LoadButton");
    // Tapping a button takes the focus from the input, and the load uses the number typed so far.
    EXPECT_FALSE(Input("LevelInput").IsFocused());
    EXPECT_EQ(C().LoadedLevel(), 12);
}

TEST_F(Editor, AddingALevelBuildsABlankGridAndRemembersWorldAndLevel) {
    AddBlank(2, 9, 3, 2);
    EXPECT_EQ(Region().slots.size(), 6u);
    EXPECT_EQ(C().listSlots.size(), 6u);
    // The last cell of 3 columns by 2 rows is 2,1, which shows that the column comes first in an
    // address.
    EXPECT_EQ(Cell({2, 1}).gameObject().GetComponentInChildren<engine::Text>()->GetText(), "2,1");
    EXPECT_TRUE(Button("MapButton").Interactable());
    // The buttons open in stages: Map once a record is loaded, Pieces after Map, Apply once the
    // cut is complete.
    EXPECT_FALSE(Button("PiecesButton").Interactable());
    EXPECT_FALSE(Button("ApplyButton").Interactable());
    EXPECT_EQ(host->Rt().Prefs().GetInt(MakeLevelController::WORLD_PREFERENCE), 2);
    EXPECT_EQ(host->Rt().Prefs().GetInt(MakeLevelController::LEVEL_PREFERENCE), 9);
    // Nothing is written until something changes.
    EXPECT_FALSE(Record(2, 9));
}

TEST_F(Editor, ATapMarksACellAndAnotherTapBringsItBack) {
    AddBlank(1, 1, 2, 2);
    // The reference is used across both taps, so marking has to change this tile in place and not
    // rebuild the grid.
    Tile& cell = Cell({1, 0});
    auto alphaOf = [&] {
        return std::pair{cell.image->color.a, cell.gameObject().GetComponentInChildren<engine::Text>()->color.a};
    };
    TapCells({{1, 0}});
    EXPECT_FALSE(cell.isActive);
    // A marked cell is fully transparent, picture and label alike, but still takes taps; otherwise
    // the second tap could not bring it back.
    EXPECT_EQ(alphaOf(), (std::pair{0.0f, 0.0f}));
    TapCells({{1, 0}});
    EXPECT_TRUE(cell.isActive);
    EXPECT_EQ(alphaOf(), (std::pair{1.0f, 1.0f}));
}

TEST_F(Editor, MapWritesTheMarkedBoard) {
    AddBlank(1, 4, 3, 2);
    TapCells({{0, 1}, {2, 0}});
    Press("MapButton");
    ASSERT_TRUE(Record(1, 4));
    // Marked cells are left out of the board: six cells less 0,1 and 2,0 leave four, written by
    // column, then row, each closed by a bar.
    EXPECT_EQ(Record(1, 4)->positions, "0,0|1,0|1,1|2,1|");
    EXPECT_EQ(Record(1, 4)->pieces, "");
    EXPECT_EQ(C().listSlots.size(), 4u);
    EXPECT_TRUE(Button("PiecesButton").Interactable());
    EXPECT_EQ(C().loadLevelText->GetText(), "Load");
}

TEST_F(Editor, FourSlotsCutThreeAndOneAreCompleteAtTheSecondPress) {
    AddBlank(2, 5, 2, 2);
    Press("MapButton");
    TapCells({{1, 0}, {0, 0}, {0, 1}});
    Press("PiecesButton");
    EXPECT_FALSE(C().doneGeneratePieces);
    EXPECT_EQ(C().totalTiles, 3);
    // A piece is its cells joined by dashes, with its tray address last: cells 0,0, 0,1 and 1,0,
    // waiting on tray cell 0,0. The cells were tapped in another order.
    EXPECT_EQ(C().piecesResult, "0,0-0,1-1,0-0,0|");
    EXPECT_EQ(Record(2, 5)->pieces, "") << "an unfinished cut is not written";
    EXPECT_FALSE(Button("ApplyButton").Interactable());
    // The cut piece shows in colour over its cells while the rest is cut.
    const auto& shown = host->Find("Pieces")->Children();
    // One object for each of the three cut cells, the first over the anchor cell 0,0.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(glm::length(shown[0]->WorldPosition() - Cell({0, 0}).gameObject().WorldPosition()), 0.0f, 1e-4f);

    // No newly unmarked cell: nothing changes.
    Press("PiecesButton");
    EXPECT_EQ(C().pieces.size(), 1u);
    EXPECT_EQ(C().totalTiles, 3);

    TapCells({{1, 1}});
    Press("PiecesButton");
    EXPECT_TRUE(C().doneGeneratePieces);
    // The fourth cell brings the cut to all four slots, and only now are both pieces written.
    EXPECT_EQ(Record(2, 5)->pieces, "0,0-0,1-1,0-0,0|1,1-0,0|");
    ASSERT_EQ(Region().pieces.size(), 2u);
    // Fresh pieces all start on tray cell 0,0, one over the other, until they are dragged apart.
    EXPECT_EQ(P(0).bottomPosition, vec2(0, 0));
    EXPECT_EQ(P(1).bottomPosition, vec2(0, 0));
    // A finished cut brings every slot back, so cells can be marked again for decoys.
    for (const Tile* slot : C().listSlots) EXPECT_TRUE(slot->isActive);
    EXPECT_TRUE(Button("ApplyButton").Interactable());
}

TEST_F(Editor, DecoysMayReuseCutCellsButNeverCellsOfAnotherDecoy) {
    AddBlank(2, 5, 2, 2);
    Press("MapButton");
    TapCells({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    Press("PiecesButton");
    ASSERT_TRUE(C().doneGeneratePieces);
    const std::string cut = "0,0-0,1-1,0-1,1-0,0|";
    ASSERT_EQ(Record(2, 5)->pieces, cut);

    TapCells({{0, 1}, {0, 0}});
    Press("PiecesButton");
    // A decoy has the form of any other piece, with "-r" after its tray address. Its cells 0,0 and
    // 0,1 are also in the cut piece, which is allowed.
    EXPECT_EQ(Record(2, 5)->pieces, cut + "0,0-0,1-0,0-r|");
    ASSERT_EQ(Region().pieces.size(), 2u);
    EXPECT_TRUE(P(1).isExtra);

    TapCells({{0, 1}, {1, 1}});
    Press("PiecesButton");
    // 0,1 already belongs to the first decoy and is left out, so the second one is 1,1 alone.
    EXPECT_EQ(Record(2, 5)->pieces, cut + "0,0-0,1-0,0-r|1,1-0,0-r|");

    // Only cells of decoys unmarked: nothing to make.
    TapCells({{0, 0}});
    Press("PiecesButton");
    EXPECT_EQ(Region().pieces.size(), 3u);
    // Two cells of the first decoy and one of the second; the last press added none.
    EXPECT_EQ(C().listExtraTile.size(), 3u);
}

TEST_F(Editor, ATrayPieceLandsOnFreeCellsAndFliesBackFromTakenOnes) {
    WriteRecord(2, 5, {"0,0|0,1|1,0|1,1|", "0,0-0,1-1,0-0,0|1,1-0,0|"});
    Open();
    Type("WorldInput", "2");
    Type("LevelInput", "5");
    Press("LoadButton");
    ASSERT_EQ(Region().pieces.size(), 2u);

    // The single cell lies on top: move it to (6,2). On the way the cell it would land on lights up.
    Tile& target = *Region().bottomSlots.Find({6, 2});
    // Done in single pointer steps instead of DragAnchor, because the highlight can only be seen
    // while the piece is held.
    host->PointerDown(P(1).gameObject().WorldPosition());
    host->Step();
    // Slightly off the centre, so the highlight has to find the nearest cell and not an exact
    // match.
    host->PointerMove(TrayWorld({6, 2}) + vec3{0.05f, 0, 0});
    host->Step();
    EXPECT_NE(target.image->color, engine::colors::White);
    host->PointerUp(TrayWorld({6, 2}));
    host->Step();
    EXPECT_EQ(target.image->color, engine::colors::White);
    ASSERT_TRUE(host->StepUntil([&] { return P(1).status == Piece::Status::OnBottom; }));
    EXPECT_EQ(P(1).bottomPosition, vec2(6, 2));
    EXPECT_NEAR(glm::length(P(1).gameObject().WorldPosition() - TrayWorld({6, 2})), 0.0f, 1e-4f);
    // The landing wrote the record: only the tray address of the single cell has changed, from 0,0
    // to 6,2.
    EXPECT_EQ(Record(2, 5)->pieces, "0,0-0,1-1,0-0,0|1,1-6,2|");

    // The three-cell piece onto (6,1) would cover (6,2), which the single holds: back where it started.
    const vec3 start = P(0).gameObject().WorldPosition();
    // Anchored at 6,1, the cells 0,0, 0,1 and 1,0 fall on 6,1, 6,2 and 7,1.
    DragAnchor(P(0), TrayWorld({6, 1}));
    EXPECT_EQ(P(0).bottomPosition, vec2(0, 0));
    EXPECT_NEAR(glm::length(P(0).gameObject().WorldPosition() - start), 0.0f, 1e-4f);
    // Half off the grid: back too.
    DragAnchor(P(0), TrayWorld({16, 3}));
    EXPECT_EQ(P(0).bottomPosition, vec2(0, 0));
    // Far from any cell: back too.
    DragAnchor(P(0), TrayWorld({3, 0}) - vec3{0, 0.9f, 0});
    EXPECT_EQ(P(0).bottomPosition, vec2(0, 0));
    // The three refused drops left the record as it was.
    EXPECT_EQ(Record(2, 5)->pieces, "0,0-0,1-1,0-0,0|1,1-6,2|");

    DragAnchor(P(0), TrayWorld({2, 3}));
    EXPECT_EQ(Record(2, 5)->pieces, "0,0-0,1-1,0-2,3|1,1-6,2|");
}

TEST_F(Editor, LoadingARecordShowsItsBoardAndTrayAndKeepsItsStones) {
    // 2,0,2 has a third number, the stone of this test. The board therefore has four entries but
    // three slots, and the cut is complete with pieces of two cells and one.
    WriteRecord(3, 2, {"0,0|0,1|1,0|2,0,2|", "0,0-0,1-2,1|1,0-6,1|0,0-10,1-r|"});
    Open();
    Type("WorldInput", "3");
    Type("LevelInput", "2");
    EXPECT_EQ(C().loadLevelText->GetText(), "Load");
    Press("LoadButton");
    EXPECT_EQ(Region().slots.size(), 3u);
    EXPECT_EQ(C().listSlots.size(), 3u);
    EXPECT_TRUE(C().doneGeneratePieces);
    EXPECT_EQ(C().pieces.size(), 2u) << "the decoy is no part of the cut";
    EXPECT_EQ(C().listExtraTile.size(), 1u);
    ASSERT_EQ(Region().pieces.size(), 3u);
    EXPECT_NEAR(glm::length(P(2).gameObject().WorldPosition() - TrayWorld({10, 1})), 0.0f, 1e-4f);
    EXPECT_TRUE(Button("ApplyButton").Interactable());

    // Re-mapping keeps the stone and the pieces.
    Press("MapButton");
    EXPECT_EQ(Record(3, 2), (GameLevel{"0,0|0,1|1,0|2,0,2|", "0,0-0,1-2,1|1,0-6,1|0,0-10,1-r|"}));

    // The old decoy's cell is not taken again.
    TapCells({{0, 0}, {1, 0}});
    Press("PiecesButton");
    // 0,0 is held by the decoy that came with the record, so the new decoy gets 1,0 only. Decoys
    // read from disk count just like those made in this session.
    EXPECT_EQ(Record(3, 2)->pieces, "0,0-0,1-2,1|1,0-6,1|0,0-10,1-r|1,0-0,0-r|");
}

TEST_F(Editor, ARecordWithAFaultLoadsUpToItAndSaysSo) {
    // The second piece has a tray address that is no number. The one before it is kept, and the
    // status counts entries from 0, so the fault is in entry 1.
    WriteRecord(1, 6, {"0,0|0,1|", "0,0-3,0|0,1-x,1|"});
    Open();
    // Only the level is typed, since without stored preferences the editor starts at world 1.
    Type("LevelInput", "6");
    Press("LoadButton");
    ASSERT_TRUE(C().RecordLoaded());
    EXPECT_EQ(Region().pieces.size(), 1u);
    EXPECT_NE(C().Status().find("only up to a fault (entry 1 '0,1-x,1'"), std::string::npos) << C().Status();
}

TEST_F(Editor, PiecesAreWrittenAnchorFirstWhateverTheOrderOfTheBoard) {
    WriteRecord(2, 3, {"1,1|1,0|0,1|0,0|2,0|", ""});
    Open();
    Type("WorldInput", "2");
    Type("LevelInput", "3");
    Press("LoadButton");
    TapCells({{1, 0}, {1, 1}, {0, 1}, {0, 0}});
    Press("PiecesButton");
    TapCells({{2, 0}});
    Press("PiecesButton");
    // Cells are sorted by column, then row, so the anchor is 0,0 although the board lists 1,1
    // first.
    EXPECT_EQ(Record(2, 3)->pieces, "0,0-0,1-1,0-1,1-0,0|2,0-0,0|");
    TapCells({{1, 1}, {0, 1}});
    Press("PiecesButton");
    EXPECT_EQ(Record(2, 3)->pieces, "0,0-0,1-1,0-1,1-0,0|2,0-0,0|0,1-1,1-0,0-r|");
}

TEST_F(Editor, MapInTheMiddleOfACutKeepsTheCutCells) {
    AddBlank(2, 6, 2, 2);
    Press("MapButton");
    TapCells({{0, 0}, {0, 1}});
    Press("PiecesButton");
    // At this point the cut cells are switched off just as marked ones are, but Map must not take
    // them out of the board: all four positions stay.
    Press("MapButton");
    EXPECT_EQ(Record(2, 6)->positions, "0,0|0,1|1,0|1,1|");
    TapCells({{1, 0}, {1, 1}});
    Press("PiecesButton");
    // The piece cut before Map still counts, so two more cells complete the cut and both pieces
    // are written.
    EXPECT_EQ(Record(2, 6)->pieces, "0,0-0,1-0,0|1,0-1,1-0,0|");
}

TEST_F(Editor, EditsGoToTheRecordThatWasLoaded) {
    AddBlank(1, 2, 2, 1);
    // Typed but not loaded: the input now says 3 while the edits still belong to level 2.
    Type("LevelInput", "3");
    Press("MapButton");
    EXPECT_TRUE(Record(1, 2));
    EXPECT_FALSE(Record(1, 3));
}

TEST_F(Editor, AnUnreadableRecordIsNeitherLoadedNorOverwritten) {
    fs::create_directories(levelsDir / "World_1");
    std::ofstream(levelsDir / "World_1" / "Level_5.asset") << "{broken";
    Open();
    Type("WorldInput", "1");
    Type("LevelInput", "5");
    Press("LoadButton");
    EXPECT_FALSE(C().RecordLoaded());
    // With Map disabled, the editor offers no way to write over a file it could not read.
    EXPECT_FALSE(Button("MapButton").Interactable());
    EXPECT_NE(C().Status().find("Not loaded"), std::string::npos) << C().Status();
    // Read as plain text, because the store cannot make a record of this content.
    std::ifstream in(levelsDir / "World_1" / "Level_5.asset");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{broken");
}

TEST_F(Editor, AWriteThatFailsIsSaidToHaveFailed) {
    fs::create_directories(levelsDir);
    // A plain file named World_1 stops the folder of that name from being made, so the write of
    // the record has to fail.
    std::ofstream(levelsDir / "World_1") << "a file where the folder should be";
    // Adding a level writes nothing, so this still succeeds; the failure shows at Map, the first
    // write.
    AddBlank(1, 1, 2, 1);
    Press("MapButton");
    EXPECT_NE(C().Status().find("NOT saved"), std::string::npos) << C().Status();
}

TEST_F(Editor, AnAuthoredLevelPassesTheLevelToolsCheck) {
    AddBlank(2, 5, 3, 2);
    // Leaves five slots, which the pieces of two and three cells below cover exactly.
    TapCells({{2, 1}});
    Press("MapButton");
    TapCells({{0, 0}, {0, 1}});
    Press("PiecesButton");
    TapCells({{1, 1}, {2, 0}, {1, 0}});
    Press("PiecesButton");
    ASSERT_TRUE(C().doneGeneratePieces);
    // Both cells are already cut, so this third piece becomes the decoy.
    TapCells({{1, 0}, {0, 0}});
    Press("PiecesButton");
    ASSERT_EQ(Region().pieces.size(), 3u);

    // All three wait on tray cell 0,0; the topmost (the decoy) goes first.
    DragAnchor(P(2), TrayWorld({11, 2}));
    DragAnchor(P(1), TrayWorld({6, 2}));
    DragAnchor(P(0), TrayWorld({1, 2}));
    EXPECT_EQ(Record(2, 5)->pieces, "0,0-0,1-1,2|1,0-1,1-2,0-6,2|0,0-1,0-11,2-r|");

    Press("ApplyButton");
    // Equal to 0 means that the status begins with this text; what follows it is left open.
    EXPECT_EQ(C().Status().find("World_2/Level_5.asset - Ready: 5 slots, 3 pieces (1 decoy), 1 solution"), 0u)
        << C().Status();

    levelrules::CollectionOptions partial;
    // The folder holds a single level, so the check must not ask for a complete collection.
    partial.RequireComplete = false;
    const levelrules::CollectionReport report = levelrules::CheckDirectory(levelsDir, partial);
    ASSERT_EQ(report.Levels.size(), 1u);
    EXPECT_TRUE(report.Ok()) << editorrules::Verdict(report.Levels[0]);
    // Follows from the three drags: the anchors stand at columns 1, 6 and 11 of the same row, with
    // free cells between the pieces.
    EXPECT_EQ(report.Levels[0].Tray, levelrules::TrayVerdict::Spaced);
}

}  // namespace
