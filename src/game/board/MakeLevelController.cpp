/*
 * Drives the level editor: Load reads a record into gameLevel, Map rewrites its board, and Pieces
 * cuts the board into groups of cells until all slots are used, after which each further press
 * adds a decoy. A slot's isActive doubles as the selection: cells switched off by tapping are left
 * out by Map or taken by Pieces. Finished changes and tray moves go through StoreRecord, which
 * saves under the world and level that were loaded, not those now typed in the fields.
 */
#include "game/board/MakeLevelController.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/board/EditorCell.h"
#include "game/board/Piece2.h"
#include "game/board/Tile.h"
#include "game/board/TileRegion2.h"
#include "rules/level/EditorRules.h"
#include "rules/level/LevelFormat.h"
#include "rules/level/LevelRules.h"
#include "rules/progression/NumberText.h"

namespace {

std::string Number(int value) { return progression::IntText(value); }

std::vector<glm::vec2> Addresses(const std::vector<Tile*>& cells) {
    std::vector<glm::vec2> addresses;
    for (const Tile* cell : cells) addresses.push_back(cell->position);
    return addresses;
}

// Exact comparison works because both sides are positions read from tiles, not computed values.
bool Contains(const std::vector<glm::vec2>& cells, glm::vec2 cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Only 1 takes the singular: "1 cell", but "0 cells" and "3 cells".
std::string Counted(size_t count, const char* one, const char* many) {
    return Number(static_cast<int>(count)) + " " + (count == 1 ? one : many);
}

}  // namespace

void MakeLevelController::Awake() {
    _instance = this;
    BaseController::Awake();
    engine::Runtime& runtime = *engine::Runtime::Instance();
    // The store has to exist before Start, which asks it whether the chosen level has a record.
    _store.emplace(levelsDir.empty() ? EditorLevelStore::DefaultLevelsDir(runtime.Assets().Root()) : levelsDir);
    engine::Log::Info("[MakeLevelController]. Level records go to " + _store->LevelsDir().string());
}

void MakeLevelController::OnDestroy() {
    // Another controller may have taken the static reference since; only its current holder clears
    // it.
    if (_instance.Get() == this) _instance = nullptr;
}

void MakeLevelController::Start() {
    if (TileRegion2* region = tileRegion.Get()) region->BuildTrayGrid();
    engine::Preferences& prefs = engine::Runtime::Instance()->Prefs();
    if (engine::InputField* input = worldInput.Get()) input->SetText(Number(prefs.GetInt(WORLD_PREFERENCE, 1)), false);
    if (engine::InputField* input = levelInput.Get()) input->SetText(Number(prefs.GetInt(LEVEL_PREFERENCE, 1)), false);
    if (engine::InputField* input = numRowInput.Get()) input->SetText(Number(editorrules::DEFAULT_ROWS), false);
    if (engine::InputField* input = numColInput.Get()) input->SetText(Number(editorrules::DEFAULT_COLUMNS), false);
    for (engine::InputField* input : Inputs())
        input->onValueChanged.Subscribe(this, &MakeLevelController::OnInputChanged);
    // The handlers are attached after the fields are filled, so this call brings world, level,
    // numRow and numCol in line with the text before the prompt below uses them.
    ReadInputs();
    RefreshButtons();
    Say("Choose a world and a level, then press " +
        std::string(_store && _store->Exists(world, level) ? "Load" : "Add") + ".");
}

void MakeLevelController::OnInputChanged(const std::string&) { ReadInputs(); }

// Fields the scene does not provide are left out, so callers need no null check.
std::vector<engine::InputField*> MakeLevelController::Inputs() const {
    std::vector<engine::InputField*> inputs;
    for (engine::InputField* input : {worldInput.Get(), levelInput.Get(), numColInput.Get(), numRowInput.Get()})
        if (input) inputs.push_back(input);
    return inputs;
}

// Keeps one field focused at a time. With the world field in use and the level field then clicked,
// the loop finds level focused but not yet recorded, unfocuses world and records level.
void MakeLevelController::Update() {
    engine::InputField* typing = _typingInput.Get();
    for (engine::InputField* input : Inputs())
        if (input->IsFocused() && input != typing) {
            if (typing) typing->Unfocus();
            typing = input;
        }
    // A field that lost focus by other means is forgotten too.
    if (typing && !typing->IsFocused()) typing = nullptr;
    _typingInput = typing;
}

void MakeLevelController::EndTyping() {
    for (engine::InputField* input : Inputs()) input->Unfocus();
    _typingInput = nullptr;
}

void MakeLevelController::ReadInputs() {
    struct Field {
        engine::InputField* input;
        int* value;
        editorrules::InputBounds bounds;
    };
    const Field fields[] = {
        {worldInput.Get(), &world, editorrules::WORLD_BOUNDS},
        {levelInput.Get(), &level, editorrules::LEVEL_BOUNDS},
        {numRowInput.Get(), &numRow, editorrules::ROW_BOUNDS},
        {numColInput.Get(), &numCol, editorrules::COLUMN_BOUNDS},
    };
    for (const Field& field : fields) {
        if (!field.input) continue;
        const std::string typed = field.input->GetText();
        // The text is clamped first and written back only if that changed it. A number is taken
        // over only when it parses and lies within bounds, so a field left empty keeps the last
        // good value.
        const std::string text = editorrules::ClampInputText(typed, field.bounds);
        if (text != typed) field.input->SetText(text, false);
        if (std::optional<int> value = levelformat::ParseInt(text);
            value && editorrules::InBounds(*value, field.bounds))
            *field.value = *value;
    }
    RefreshLoadLabel();
}

void MakeLevelController::RefreshLoadLabel() {
    if (engine::Text* label = loadLevelText.Get())
        label->SetText(_store && _store->Exists(world, level) ? "Load" : "Add");
}

// Opens the steps in order: Map needs a loaded record, Pieces a board in it, Apply a finished cut.
// Call it again after changing any of these, as nothing else updates the buttons.
void MakeLevelController::RefreshButtons() {
    if (engine::Button* b = mapButton.Get()) b->SetInteractable(_recordLoaded);
    if (engine::Button* b = piecesButton.Get()) b->SetInteractable(_recordLoaded && !gameLevel.positions.empty());
    if (engine::Button* b = applyButton.Get()) b->SetInteractable(_recordLoaded && doneGeneratePieces);
}

void MakeLevelController::Say(const std::string& text) {
    // Kept so that a caller can add a sentence to the message StoreRecord has just shown.
    _status = text;
    if (engine::Text* label = statusText.Get()) label->SetText(text);
}

// Uses the loaded numbers, since the fields may already name another level.
std::string MakeLevelController::RecordName() const {
    return levelformat::LevelName(_loadedWorld, _loadedLevel) + std::string(levelformat::LEVEL_FILE_EXTENSION);
}

void MakeLevelController::OnLoadClick() {
    EndTyping();
    TileRegion2* region = tileRegion.Get();
    if (!region || !_store) return;
    std::string error;
    // Three outcomes: a record; no record and no error, which starts a new level; no record but an
    // error, which stops the load.
    std::optional<GameLevel> record = _store->Read(world, level, &error);
    // A record that is there but unreadable is left alone: editing would overwrite it with a blank board.
    if (!record && !error.empty()) {
        Say("Not loaded: " + error);
        return;
    }
    // Nothing was changed before this point, so after a failed load the previous record stays open
    // for editing.
    gameLevel = record.value_or(GameLevel{});
    _recordLoaded = true;
    _loadedWorld = world;
    _loadedLevel = level;
    // The groups and the decoy list hold raw Tile pointers into the earlier board, so they are
    // emptied before LoadBoard.
    totalTiles = 0;
    piecesResult.clear();
    pieces.clear();
    listExtraTile.clear();
    doneGeneratePieces = false;

    region->LoadBoard(gameLevel, numCol, numRow);
    if (!gameLevel.pieces.empty()) {
        region->LoadPieces(gameLevel);
        for (const Piece2* piece : region->pieces) {
            std::vector<Tile*> group;
            // Cells without a slot on the board are skipped and do not count towards totalTiles.
            for (glm::vec2 cell : piece->defaultPositions)
                if (Tile* slot = region->slots.Find(cell)) group.push_back(slot);
            // Decoys are no part of the cut, but their cells count as used by a decoy.
            if (piece->isExtra) {
                // Decoys may share cells, so each slot is listed once.
                for (Tile* slot : group)
                    if (std::find(listExtraTile.begin(), listExtraTile.end(), slot) == listExtraTile.end())
                        listExtraTile.push_back(slot);
                continue;
            }
            totalTiles += static_cast<int>(group.size());
            pieces.push_back(std::move(group));
        }
        // Any piece text in the record counts as a finished cut, so the next press of Pieces makes
        // a decoy.
        doneGeneratePieces = true;
        piecesResult = gameLevel.pieces;
    } else {
        region->ClearPieces();
    }
    CollectSlots();
    engine::Preferences& prefs = engine::Runtime::Instance()->Prefs();
    // Start fills the fields from these the next time the editor opens.
    prefs.SetInt(WORLD_PREFERENCE, world);
    prefs.SetInt(LEVEL_PREFERENCE, level);
    prefs.Save();
    RefreshButtons();
    RefreshLoadLabel();
    const levelformat::ParsedLevel parsed = levelformat::ParseLevel(gameLevel);
    if (record && !parsed.Ok()) {
        // Relies on a parse that is not Ok having at least one of the two errors set.
        const levelformat::ParseError& fault = parsed.Board.Error ? *parsed.Board.Error : *parsed.Pieces.Error;
        Say("Loaded " + RecordName() + " only up to a fault (" + fault.Message() +
            "); the next change rewrites it from what was read.");
    } else if (!record)
        Say("New level " + RecordName() + ": tap cells to leave them out of the board, then press Map.");
    else if (gameLevel.positions.empty())
        Say("Loaded " + RecordName() + " without a board: tap cells to leave them out, then press Map.");
    else if (!doneGeneratePieces)
        Say("Loaded " + RecordName() + ": tap the cells of a piece and press Pieces.");
    else
        Say("Loaded " + RecordName() + ": " + Counted(listSlots.size(), "slot", "slots") + ", " +
            Counted(region->pieces.size(), "piece", "pieces") +
            ". Drag pieces in the tray, or tap cells and press Pieces for a decoy.");
}

// Valid right after a load, when active still means "on the board". Once cells have been tapped,
// an inactive slot may just be selected for a piece, so GeneratePositions builds the list by its
// own rule.
void MakeLevelController::CollectSlots() {
    listSlots.clear();
    if (TileRegion2* region = tileRegion.Get())
        for (Tile* cell : region->BoardCells())
            if (cell->isActive) listSlots.push_back(cell);
}

std::vector<glm::vec2> MakeLevelController::GroupedCells() const {
    std::vector<glm::vec2> cells;
    for (const std::vector<Tile*>& group : pieces)
        for (const Tile* tile : group) cells.push_back(tile->position);
    return cells;
}

std::vector<std::vector<glm::vec2>> MakeLevelController::GroupCells() const {
    std::vector<std::vector<glm::vec2>> groups;
    for (const std::vector<Tile*>& group : pieces) groups.push_back(Addresses(group));
    return groups;
}

// The current selection: slots of the board that have been tapped off.
std::vector<glm::vec2> MakeLevelController::UnmarkedSlots() const {
    std::vector<glm::vec2> cells;
    for (const Tile* slot : listSlots)
        if (!slot->isActive) cells.push_back(slot->position);
    return cells;
}

void MakeLevelController::GeneratePositions() {
    EndTyping();
    TileRegion2* region = tileRegion.Get();
    if (!_recordLoaded || !region) return;
    // Cells already cut into a piece stay on the board: only cells unmarked and in no piece are left out.
    const std::vector<glm::vec2> grouped = GroupedCells();
    listSlots.clear();
    for (Tile* cell : region->BoardCells())
        if (cell->isActive || Contains(grouped, cell->position)) listSlots.push_back(cell);
    gameLevel.positions = editorrules::PositionsText(Addresses(listSlots), region->StoneCells());
    StoreRecord("Board of " + Counted(listSlots.size(), "slot", "slots"));
    RefreshButtons();
    // StoreRecord's message is left standing when the finished cut still fits the board; otherwise
    // the lines below add to it.
    if (doneGeneratePieces && editorrules::PiecesCoverBoard(gameLevel)) return;
    if (doneGeneratePieces)
        Say(_status + " The pieces no longer cover this board: mark the board as it was and press Map again.");
    else if (pieces.empty())
        Say(_status + " Now tap the cells of a piece and press Pieces.");
}

// Works in two phases, told apart by doneGeneratePieces. While cutting, groups gather in memory
// and gameLevel.pieces stays empty; only the piece that uses up the last slots writes and saves
// them. After that each press adds one decoy.
void MakeLevelController::GeneratePieces() {
    EndTyping();
    TileRegion2* region = tileRegion.Get();
    if (!_recordLoaded || !region) return;
    if (!doneGeneratePieces) {
        // Slots of earlier pieces stay unmarked until the cut is finished, so they are passed
        // along to tell them from the newly tapped ones.
        const std::vector<glm::vec2> fresh = editorrules::FreshCells(UnmarkedSlots(), GroupedCells());
        if (fresh.empty()) return;
        std::vector<Tile*> group;
        for (glm::vec2 cell : editorrules::InRecordOrder(fresh))
            if (Tile* slot = region->slots.Find(cell)) group.push_back(slot);
        totalTiles += static_cast<int>(group.size());
        pieces.push_back(std::move(group));
        const std::vector<std::vector<glm::vec2>> groups = GroupCells();
        piecesResult = editorrules::GroupsText(groups);
        // With 10 slots and pieces of 4 and 3 cells, totalTiles is 7 and the message says 3 cells
        // are left; a third piece of 3 makes it 10 and falls through to the finish. Pieces are
        // numbered from 0.
        if (totalTiles != static_cast<int>(listSlots.size())) {
            region->ShowGroups(groups);
            Say("Piece " + Number(static_cast<int>(pieces.size()) - 1) + " cut (" +
                Counted(fresh.size(), "cell", "cells") + "); " +
                Counted(listSlots.size() - static_cast<size_t>(totalTiles), "cell", "cells") + " left to cut.");
            return;
        }
        doneGeneratePieces = true;
        gameLevel.pieces = piecesResult;
        region->ShowGroups({});
        region->LoadPieces(gameLevel);
        // Marks every slot again, which empties the selection: the next cells tapped off belong to
        // a decoy alone.
        for (Tile* slot : listSlots) {
            slot->isActive = true;
            EditorCell::ShowActive(*slot);
        }
        RefreshButtons();
        StoreRecord("Cut into " + Counted(pieces.size(), "piece", "pieces"));
        Say(_status + " Drag them into place in the tray; tap cells and press Pieces for a decoy.");
        return;
    }
    std::vector<glm::vec2> used;
    // Only cells of earlier decoys count as used here, so a decoy may copy cells of real pieces.
    for (const Tile* tile : listExtraTile) used.push_back(tile->position);
    const std::vector<glm::vec2> fresh = editorrules::FreshCells(UnmarkedSlots(), used);
    if (fresh.empty()) return;
    for (glm::vec2 cell : fresh)
        if (Tile* slot = region->slots.Find(cell)) listExtraTile.push_back(slot);
    // The decoy is made: the board shows whole again, and a Map now cannot drop the cells just unmarked.
    for (Tile* slot : listSlots) {
        slot->isActive = true;
        EditorCell::ShowActive(*slot);
    }
    // Built from the tray as it stands, so pieces dragged since the cut keep their places, with
    // the new decoy added at the end. LoadPieces then reloads the tray from this text.
    piecesResult = TrayPiecesText() + editorrules::DecoyText(fresh);
    gameLevel.pieces = piecesResult;
    region->LoadPieces(gameLevel);
    StoreRecord("Decoy of " + Counted(fresh.size(), "cell", "cells") + " added");
}

// Checks the record in memory and shows the verdict; it changes and saves nothing.
void MakeLevelController::ApplyLevel() {
    EndTyping();
    if (!_recordLoaded || !doneGeneratePieces) return;
    Say(RecordName() + " - " + editorrules::Verdict(levelrules::CheckLevel(_loadedWorld, _loadedLevel, gameLevel)));
}

std::string MakeLevelController::TrayPiecesText() const {
    std::string text;
    if (const TileRegion2* region = tileRegion.Get())
        for (const Piece2* piece : region->pieces)
            text += editorrules::PieceText(piece->defaultPositions, piece->bottomPosition, piece->isExtra);
    return text;
}

// The whole piece text is rebuilt from the tray, so the moved piece must already hold its new
// bottomPosition when this is called.
void MakeLevelController::OnPieceArranged(const Piece2& piece) {
    if (!_recordLoaded) return;
    const std::string text = TrayPiecesText();
    gameLevel.pieces = text;
    piecesResult = text;
    StoreRecord(std::string(piece.isExtra ? "Decoy " : "Piece ") + Number(piece.id) + " moved to tray cell " +
                levelformat::ConvertToString(piece.bottomPosition));
}

void MakeLevelController::StoreRecord(const std::string& what) {
    // The region gets the record before the write is tried, so a failed save loses no edit:
    // gameLevel keeps it, and the next store writes the whole record again.
    if (TileRegion2* region = tileRegion.Get()) region->gameLevel = gameLevel;
    std::string error;
    if (_store && _store->Write(_loadedWorld, _loadedLevel, gameLevel, &error))
        Say(what + ", saved to " + RecordName() + ".");
    else
        Say(what + ", but NOT saved: " + error);
    // The first save of a new level creates its record, which turns the button from "Add" to
    // "Load" while the fields still name that level.
    RefreshLoadLabel();
}
