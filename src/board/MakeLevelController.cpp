/*
 * Runs the level editor: inputs choose a record and a board size, and button presses turn the
 * cells switched on or off into the record's positions and pieces text. Loading comes first, since
 * the generating steps return until a record is loaded. The board cells are then captured in
 * listSlots, cells switched off afterwards become pieces, and once the pieces cover the board,
 * further switched-off cells become decoys. Each completed step goes through StoreRecord, which
 * hands the record to the region and writes it out.
 */
#include "board/MakeLevelController.h"

#include <algorithm>
#include <charconv>

#include "board/EditorCell.h"
#include "board/EditorRules.h"
#include "board/LevelFormat.h"
#include "board/Piece2.h"
#include "board/Tile.h"
#include "board/TileRegion2.h"
#include "engine/Button.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace {

std::string Number(int value) {
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// Every cell ends in "-", because the caller appends the tray cell right behind it.
std::string CellsText(const std::vector<Tile*>& cells) {
    std::string text;
    for (const Tile* cell : cells) text += levelformat::ConvertToString(cell->position) + "-";
    return text;
}

}  // namespace

void MakeLevelController::Awake() {
    _instance = this;
    BaseController::Awake();
    engine::Runtime& runtime = *engine::Runtime::Instance();
    _store.emplace(levelsDir.empty() ? EditorLevelStore::DefaultLevelsDir(runtime.Assets().Root(), runtime.DataDir()) : levelsDir);
    engine::Log::Info("[MakeLevelController]. Level records go to " + _store->LevelsDir().string());
}

void MakeLevelController::OnDestroy() {
    // A newer controller may already have taken the instance in its Awake; only the current one
    // clears it.
    if (_instance.Get() == this) _instance = nullptr;
}

void MakeLevelController::Start() {
    if (TileRegion2* region = tileRegion.Get()) region->BuildTrayGrid();
    engine::Preferences& prefs = engine::Runtime::Instance()->Prefs();
    if (engine::InputField* input = worldInput.Get()) input->SetText(Number(prefs.GetInt(WORLD_PREFERENCE, 1)), false);
    if (engine::InputField* input = levelInput.Get()) input->SetText(Number(prefs.GetInt(LEVEL_PREFERENCE, 1)), false);
    if (engine::InputField* input = numRowInput.Get()) input->SetText(Number(editorrules::DEFAULT_ROWS), false);
    if (engine::InputField* input = numColInput.Get()) input->SetText(Number(editorrules::DEFAULT_COLUMNS), false);
    // Subscribing after all four inputs are filled keeps the starting values from triggering
    // ReadInputs halfway; the call below reads them together.
    for (engine::InputField* input : {worldInput.Get(), levelInput.Get(), numColInput.Get(), numRowInput.Get()})
        if (input) input->onValueChanged.Subscribe(this, &MakeLevelController::OnInputChanged);
    ReadInputs();
    RefreshButtons();
}

void MakeLevelController::OnInputChanged(const std::string&) { ReadInputs(); }

// Brings each input within its limits and copies it to its field. Typing 9 rows puts "7" in the
// input and 7 in numRow. Text that is no number, such as an emptied input, leaves the field at its
// last value. World and level have no limits here.
void MakeLevelController::ReadInputs() {
    struct Field {
        engine::InputField* input;
        int* value;
        std::optional<int> min, max;
    };
    const Field fields[] = {
        {worldInput.Get(), &world, std::nullopt, std::nullopt},
        {levelInput.Get(), &level, std::nullopt, std::nullopt},
        {numRowInput.Get(), &numRow, editorrules::MIN_ROWS, editorrules::MAX_ROWS},
        {numColInput.Get(), &numCol, editorrules::MIN_COLUMNS, editorrules::MAX_COLUMNS},
    };
    for (const Field& field : fields) {
        if (!field.input) continue;
        const std::string typed = field.input->GetText();
        const std::string text = editorrules::ClampInputText(typed, field.min, field.max);
        if (text != typed) field.input->SetText(text, false);
        if (std::optional<int> value = levelformat::ParseInt(text)) *field.value = *value;
    }
    RefreshLoadLabel();
}

void MakeLevelController::RefreshLoadLabel() {
    // The label follows the world and level typed now, which may differ from the record being
    // edited.
    if (engine::Text* label = loadLevelText.Get()) label->SetText(_store && _store->Exists(world, level) ? "Load" : "Add");
}

void MakeLevelController::RefreshButtons() {
    if (engine::Button* b = mapButton.Get()) b->SetInteractable(_recordLoaded);
    if (engine::Button* b = piecesButton.Get()) b->SetInteractable(_recordLoaded && !gameLevel.positions.empty());
    if (engine::Button* b = applyButton.Get()) b->SetInteractable(_recordLoaded && doneGeneratePieces);
}

void MakeLevelController::OnLoadClick() {
    TileRegion2* region = tileRegion.Get();
    if (!region || !_store) return;
    // An absent record starts as an empty level, and nothing is written until a later step stores
    // it.
    gameLevel = _store->Read(world, level).value_or(GameLevel{});
    _recordLoaded = true;
    // Remembered apart from the inputs, so that typing another number after loading does not
    // redirect the edits to a different record.
    _loadedWorld = world;
    _loadedLevel = level;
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
            for (glm::vec2 cell : piece->defaultPositions)
                if (Tile* slot = region->slots.Find(cell)) group.push_back(slot);
            totalTiles += static_cast<int>(group.size());
            pieces.push_back(std::move(group));
        }
        // Stored pieces count as a finished cover, so the next GeneratePieces makes a decoy.
        doneGeneratePieces = true;
        piecesResult = gameLevel.pieces;
    } else {
        region->ClearPieces();
    }
    CollectSlots();
    engine::Preferences& prefs = engine::Runtime::Instance()->Prefs();
    prefs.SetInt(WORLD_PREFERENCE, world);
    prefs.SetInt(LEVEL_PREFERENCE, level);
    RefreshButtons();
    RefreshLoadLabel();
}

// Captures the cells that are on at this moment. The list keeps its pointers when cells are
// switched off later, which is how GeneratePieces tells a picked cell from one that was never on
// the board.
void MakeLevelController::CollectSlots() {
    listSlots.clear();
    if (TileRegion2* region = tileRegion.Get())
        for (Tile* cell : region->BoardCells())
            if (cell->isActive) listSlots.push_back(cell);
}

void MakeLevelController::GeneratePositions() {
    if (!_recordLoaded) return;
    CollectSlots();
    std::vector<glm::vec2> cells;
    for (const Tile* slot : listSlots) cells.push_back(slot->position);
    gameLevel.positions = editorrules::PositionsText(cells);
    StoreRecord();
    RefreshButtons();
}

bool MakeLevelController::InAnyGroup(const Tile* tile) const {
    return std::any_of(pieces.begin(), pieces.end(), [tile](const std::vector<Tile*>& group) {
        return std::find(group.begin(), group.end(), tile) != group.end();
    });
}

void MakeLevelController::BuildPiecesResult() {
    piecesResult.clear();
    for (const std::vector<Tile*>& group : pieces) piecesResult += CellsText(group) + "0,0|";
}

// Works in two phases. Until the pieces cover the board, each call groups the newly switched-off
// slots; after that, each call makes a decoy from them. With 6 slots, a first group of 3 brings
// totalTiles to 3 and returns; a second group of 3 reaches 6 and stores the level.
void MakeLevelController::GeneratePieces() {
    TileRegion2* region = tileRegion.Get();
    if (!_recordLoaded || !region) return;
    if (!doneGeneratePieces) {
        std::vector<Tile*> group;
        for (Tile* slot : listSlots)
            if (!slot->isActive && !InAnyGroup(slot)) group.push_back(slot);
        if (group.empty()) return;
        totalTiles += static_cast<int>(group.size());
        pieces.push_back(std::move(group));
        BuildPiecesResult();
        if (totalTiles != static_cast<int>(listSlots.size())) return;
        doneGeneratePieces = true;
        // The record takes the new pieces only here; a partial cover stays in piecesResult.
        gameLevel.pieces = piecesResult;
        region->LoadPieces(gameLevel);
        // All slots are switched back on so that the next ones switched off can mark a decoy.
        for (Tile* slot : listSlots) {
            slot->isActive = true;
            EditorCell::ShowActive(*slot);
        }
        RefreshButtons();
        StoreRecord();
        return;
    }
    std::vector<Tile*> decoy;
    for (Tile* slot : listSlots)
        if (!slot->isActive && std::find(listExtraTile.begin(), listExtraTile.end(), slot) == listExtraTile.end())
            decoy.push_back(slot);
    if (decoy.empty()) return;
    listExtraTile.insert(listExtraTile.end(), decoy.begin(), decoy.end());
    // The tray cell starts as 0,0 and OnPieceArranged later writes the real one; "-r" marks the
    // decoy.
    piecesResult += CellsText(decoy) + "0,0-r|";
    gameLevel.pieces = piecesResult;
    region->LoadPieces(gameLevel);
    StoreRecord();
}

void MakeLevelController::ApplyLevel() {}

void MakeLevelController::OnPieceArranged() {
    TileRegion2* region = tileRegion.Get();
    if (!region) return;
    std::string text;
    for (const Piece2* piece : region->pieces) text += editorrules::PieceText(piece->defaultPositions, piece->bottomPosition, piece->isExtra);
    gameLevel.pieces = text;
    // Keeping piecesResult equal means a decoy added later is appended to the arranged text
    // instead of putting the tray cells back to 0,0.
    piecesResult = text;
    StoreRecord();
}

// Writes under the loaded world and level, then refreshes the label, since the write may have
// created the record.
void MakeLevelController::StoreRecord() {
    if (TileRegion2* region = tileRegion.Get()) region->gameLevel = gameLevel;
    if (_store) _store->Write(_loadedWorld, _loadedLevel, gameLevel);
    RefreshLoadLabel();
}
