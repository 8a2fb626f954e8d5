/*
 * Turns a level record into a playable board and answers the questions that dragging, completion
 * and hints ask of it. Load lays the cells and fills the slot table, then passes on to LoadPieces,
 * which makes the pieces, the tray and its touch areas. During a drag the slots' hasCover flags
 * say what is taken, and CheckGameComplete reads the same flags to see whether the board is
 * solved. Geometry and choices are left to hexgrid and boardrules, which answer with indexes, so
 * the order of pieces, slots and touch areas has to stay the same between building a query and
 * using its answer.
 */
#include "game/board/TileRegion.h"

#include <algorithm>

#include "engine/Fault.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/board/BoardRefs.h"
#include "game/board/HintsOverPieces.h"
#include "game/board/MainController.h"
#include "game/board/Piece.h"
#include "game/board/PieceKeys.h"
#include "game/board/Pooler.h"
#include "game/board/Tile.h"
#include "game/board/TrayTouchArea.h"
#include "rules/board/FadeOrder.h"
#include "rules/board/HintRules.h"
#include "rules/board/MatchRules.h"
#include "rules/board/TrayFit.h"
#include "rules/board/TrayTouchRules.h"
#include "rules/level/HexGrid.h"
#include <glm/common.hpp>

// The first tile at an address keeps it. Both lists grow together, so they hold the same tiles in
// the same order.
bool SlotTable::Add(glm::vec2 address, Tile* tile) {
    if (Find(address)) return false;
    _entries.emplace_back(address, tile);
    _inOrder.push_back(tile);
    return true;
}

// A linear search with exact float comparison: an address that is off by a rounding error is not
// found.
Tile* SlotTable::Find(glm::vec2 address) const {
    for (const auto& [key, tile] : _entries)
        if (key == address) return tile;
    return nullptr;
}

namespace {
// The position is relative to the tile's parent, while the address is the cell's grid coordinate
// and is stored untouched by any scale.
void Place(Tile& tile, glm::vec3 localPosition, float scale, glm::vec2 address) {
    engine::GameObject& o = tile.gameObject();
    o.localScale = {scale, scale, scale};
    o.localPosition = localPosition;
    tile.position = address;
}
}  // namespace

// Only writes the log line; the caller has to stop the building itself by returning false.
void TileRegion::LogFault(const char* field, const std::string& message) const {
    engine::Log::Error("[TileRegion]. Level record " + (recordName.empty() ? std::string("(unnamed)") : recordName) +
                       ", " + field + ": " + message + "; the board stops building here");
}

glm::vec3 TileRegion::GetLocalPosition(int col, int row) { return hexgrid::CellCenter(col, row); }
glm::vec3 TileRegion::GetLocalPosition(glm::vec2 position) { return hexgrid::CellCenter(position); }

// Moves the piece's shape so that its anchor cell lies at centerPosition and gives the address of
// each cell there. Without a centre tile the piece's stored center serves as the anchor.
std::vector<glm::vec2> TileRegion::GetMatchPositions(const Piece& piece, glm::vec2 centerPosition) const {
    const Tile* anchor = piece.tileCenter();
    return hexgrid::GetMatchPositions(anchor ? anchor->position : piece.center, piece.tilePositions, centerPosition);
}

// Meant for a fresh board: nothing laid earlier is removed, and the centring shift is added to the
// board's present position, so a second call would shift it again. The pieces come last, once the
// board has been measured and moved.
bool TileRegion::Load(const GameLevel& gameLevel) {
    BoardRefs* refs = BoardRefs::Instance();
    if (!refs || !refs->backgroundTilesTransform || !refs->tile_background || !refs->tile_background2 ||
        !refs->tile_stone) {
        engine::Log::Error("[TileRegion]. The board has no templates or containers to build with");
        return false;
    }
    engine::Runtime::BuildBatch batch;
    engine::GameObject& container = *refs->backgroundTilesTransform;
    const levelformat::ParsedPositions parsed = levelformat::ParsePositions(gameLevel.positions);

    // The second layer goes under every cell, so it is all laid first.
    for (const levelformat::BoardCell& cell : parsed.Cells)
        Place(refs->tile_background2(container), GetLocalPosition(cell.Position), 1.0f, cell.Position);
    // A repeated slot is handled apart from other errors. Those stop here with just the second
    // layer laid, while a repeat at entry 5 still gets cells 0 to 4 on top, with their slots,
    // before the fault is logged.
    const bool repeatedSlot = parsed.Error && parsed.Error->Kind == levelformat::ParseErrorKind::RepeatedSlot;
    if (parsed.Error && !repeatedSlot) {
        LogFault("positions", parsed.Error->Message());
        return false;
    }

    hexgrid::CellExtent extent;
    const size_t end = repeatedSlot ? static_cast<size_t>(parsed.Error->EntryIndex) : parsed.Cells.size();
    for (size_t i = 0; i < end; ++i) {
        const levelformat::BoardCell& cell = parsed.Cells[i];
        const glm::vec3 local = GetLocalPosition(cell.Position);
        Tile& tile = cell.IsStone ? refs->tile_stone(container) : refs->tile_background(container);
        Place(tile, local, 1.0f, cell.Position);
        // A stone gets no slot, so no piece can match it and it need not be covered to solve the
        // board. It still counts towards the board's extent.
        if (!cell.IsStone) slots.Add(cell.Position, &tile);
        extent.Add(local);
    }
    // The extent runs between cell centres, and half a cell sticks out on each side, hence one
    // whole cell more each way. A single cell gives 0 + WIDTH by 0 + HEIGHT; with no cells the
    // size stays zero.
    if (!extent.Empty)
        _boardCells = {extent.MaxX - extent.MinX + hexgrid::WIDTH, extent.MaxY - extent.MinY + hexgrid::HEIGHT};
    if (repeatedSlot) {
        LogFault("positions", parsed.Error->Message());
        return false;
    }

    const glm::vec2 size = hexgrid::RegionSize(extent);
    const glm::vec2 shift = hexgrid::BoardShift(size);
    engine::GameObject& board = gameObject();
    board.localPosition += glm::vec3{shift.x, shift.y, 0.0f};
    board.size = size;
    return LoadPieces(gameLevel);
}

// Pieces are appended to the list and numbered from 0, so the rule that index equals id holds only
// if the list is empty at the start. On a malformed record the pieces read so far stay, but the
// method returns before the tray is positioned and given its touch areas.
bool TileRegion::LoadPieces(const GameLevel& gameLevel) {
    BoardRefs* refs = BoardRefs::Instance();
    if (!refs || !refs->piecesBottomTransform || !refs->bottomRegionBGTransform || !refs->tile_background_bottom) {
        engine::Log::Error("[TileRegion]. The tray has no templates or containers to build with");
        return false;
    }
    engine::Runtime::BuildBatch batch;
    const levelformat::ParsedPieces parsed = levelformat::ParsePieces(gameLevel.pieces);
    hexgrid::CellExtent extent;
    std::vector<glm::vec2> trayCells;
    const float half = hexgrid::SCALED_TILE;
    for (size_t index = 0; index < parsed.Pieces.size(); ++index) {
        const levelformat::PieceRecord& record = parsed.Pieces[index];
        Piece& piece = CreatePiece(record.Cells, *refs->piecesBottomTransform);
        piece.gameObject().AddComponent<PieceKeys>();
        piece.isExtra = record.IsExtra;
        pieces.push_back(&piece);
        // The id is in place before ApplyColour is called, as it is for hints in ShowHintPiece.
        piece.id = static_cast<int>(index);
        piece.ApplyColour();
        piece.bottomPosition = record.TrayCell;
        piece.gameObject().localScale = {half, half, half};
        // The tray containers are not scaled by this factor, so the piece's scale and its distance
        // from the origin both have to carry it.
        piece.gameObject().localPosition = GetLocalPosition(record.TrayCell) * half;

        bool first = true;
        // Each piece lays its own background cells under itself, and the first address returned
        // becomes its bottomBackground.
        for (glm::vec2 address : GetMatchPositions(piece, piece.bottomPosition)) {
            Tile& background = refs->tile_background_bottom(*refs->bottomRegionBGTransform);
            const glm::vec3 local = GetLocalPosition(address) * half;
            Place(background, local, half, address);
            if (first) piece.bottomBackground = &background;
            first = false;
            extent.Add(local);
            trayCells.emplace_back(local);
        }
    }
    if (parsed.Error) {
        LogFault("pieces", parsed.Error->Message());
        return false;
    }

    const glm::vec2 size = hexgrid::RegionSize(extent);
    const glm::vec2 at = hexgrid::TrayPosition(size);
    // Both containers get the same position and size, which keeps the pieces exactly over their
    // backgrounds.
    for (engine::GameObject* tray : {refs->bottomRegionBGTransform.Get(), refs->piecesBottomTransform.Get()}) {
        tray->localPosition = {at.x, at.y, 0.0f};
        tray->size = size;
    }
    if (refs->trayTouchTransform) BuildTrayTouchAreas(*refs->trayTouchTransform, at, size);
    // Has to be stored before FitTray, which measures the tray from this list.
    _trayCells = std::move(trayCells);
    FitTray();
    return true;
}

// Can be called repeatedly: scale and position are worked out afresh from the stored cells and set
// outright, so nothing builds up. With a zoom of 1.5, a centre at height L would move to 1.5 L;
// the offset L * (1 - 1.5) = -0.5 L brings it back to L.
void TileRegion::FitTray() {
    BoardRefs* refs = BoardRefs::Instance();
    if (!refs || !refs->trayZoomTransform) return;
    engine::GameObject& zoom = *refs->trayZoomTransform;
    const float z = boardrules::TrayZoom(boardrules::TrayCellsExtent(_trayCells), refs->trayRoom, refs->trayZoomLimit);
    zoom.localScale = {z, z, 1.0f};
    // The tray containers centre the cells TRAY_CELLS_LIFT above their origin; grown about that point, the cells
    // keep their centre.
    zoom.localPosition = {0.0f, hexgrid::TRAY_CELLS_LIFT * (1.0f - z), 0.0f};
}

// Makes one area for each piece in the order of the list, since TrayPieceAt pairs area i with
// piece i. The container takes the tray's position and size, so the centres computed here fall on
// the tray cells.
void TileRegion::BuildTrayTouchAreas(engine::GameObject& container, glm::vec2 trayPosition, glm::vec2 traySize) {
    container.localPosition = {trayPosition.x, trayPosition.y, 0.0f};
    container.size = traySize;
    const float half = hexgrid::SCALED_TILE;
    const glm::vec2 cellSize{hexgrid::WIDTH * half, hexgrid::HEIGHT * half};
    _trayTouchAreas.clear();
    for (const Piece* piece : pieces) {
        std::vector<glm::vec2> centres;
        for (glm::vec2 address : GetMatchPositions(*piece, piece->bottomPosition))
            centres.push_back(glm::vec2(GetLocalPosition(address)) * half);
        const boardrules::TouchRect rect = boardrules::TrayTouchRect(centres, cellSize);
        engine::GameObject& area = engine::GameObject::Create("TouchArea", &container);
        area.anchor = {0, 0};
        area.size = rect.Size();
        area.localPosition = {rect.Centre().x, rect.Centre().y, 0.0f};
        // The image is invisible, but TrayPieceAt needs it to get the area's corners in the world.
        area.AddComponent<engine::Image>(engine::Sprite::White(), engine::colors::Clear);
        area.AddComponent<TrayTouchArea>();
        _trayTouchAreas.emplace_back(&area);
    }
}

// Every piece gets a candidate, even one that is off the tray or has lost its area; those are
// marked unavailable rather than left out, so that the picked index still points into pieces. Null
// when nothing is picked.
Piece* TileRegion::TrayPieceAt(glm::vec2 world) const {
    std::vector<boardrules::TrayTouchCandidate> candidates;
    for (size_t i = 0; i < pieces.size() && i < _trayTouchAreas.size(); ++i) {
        const engine::GameObject* area = _trayTouchAreas[i].Get();
        const Piece* piece = pieces[i];
        boardrules::TrayTouchCandidate candidate;
        candidate.Available = area && piece->status == Piece::Status::OnBottom;
        if (candidate.Available) {
            const engine::Image* image = area->GetComponent<engine::Image>();
            engine::Vec2 corners[4];
            image->WorldCorners(corners);
            // Corners 0 and 2 are taken as opposite ones and sorted per axis: (30, 10) and (10,
            // 40) become the rectangle from (10, 10) to (30, 40).
            candidate.Area = {glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])};
            // The centres are read from the live tiles in world space, like the touch point, so
            // the tray's zoom is already in them.
            for (const Tile* tile : piece->tiles)
                candidate.CellCentres.emplace_back(tile->gameObject().WorldPosition());
        }
        candidates.push_back(std::move(candidate));
    }
    const auto picked = boardrules::PickTrayPiece(candidates, world);
    return picked ? pieces[*picked] : nullptr;
}

// The first address is the anchor, and the others are placed around it. BoardRefs and its piece
// and cell templates must exist, as they are used here without a check. The new piece is not added
// to any list and has no id or colour yet; that is up to the caller. Empty positions give a piece
// without cells.
Piece& TileRegion::CreatePiece(std::span<const glm::vec2> positions, engine::GameObject& parent) {
    BoardRefs& refs = *BoardRefs::Instance();
    engine::Runtime::BuildBatch batch;
    Piece& piece = refs.pieceTemplate(parent);
    if (positions.empty()) return piece;
    piece.center = positions.front();
    piece.defaultPositions.assign(positions.begin(), positions.end());
    const glm::vec3 anchor = GetLocalPosition(positions.front());
    for (glm::vec2 v : positions) {
        Tile& cell = refs.tile_normal(piece.gameObject());
        // Subtracting the anchor puts the first cell at the piece's origin: with the anchor at
        // (120, 60), a cell at (180, 60) goes to (60, 0). Placing the piece on a cell centre
        // therefore places its anchor cell there.
        Place(cell, GetLocalPosition(v) - anchor, 1.0f, v);
        cell.piece = &piece;
        if (piece.shadows) {
            Tile& shadow = refs.tile_shadow(*piece.shadows);
            Place(shadow, cell.gameObject().localPosition + glm::vec3{5.0f, -5.0f, 0.0f}, 1.0f, v);
        }
        piece.tiles.push_back(&cell);
    }
    piece.tilePositions = hexgrid::OffsetsFromAnchor(positions);
    return piece;
}

// Can be run again and again while a piece moves. It changes the piece's matches and colours but
// not hasCover, so it reserves nothing. The matches are stored even when the fit is not full, so
// callers must go by the returned value and not by whether the list is empty.
bool TileRegion::CheckMatch(Piece& piece) {
    std::vector<boardrules::SlotView> views;
    views.reserve(slots.size());
    for (Tile* slot : slots.InOrder())
        views.push_back({slot->position, slot->gameObject().WorldPosition(), slot->hasCover});
    const Tile* anchor = piece.tileCenter();
    const glm::vec3 anchorWorld = anchor ? anchor->gameObject().WorldPosition() : piece.gameObject().WorldPosition();
    const boardrules::MatchResult result =
        boardrules::FindMatch(views, anchorWorld, anchor ? anchor->position : piece.center, piece.tilePositions);

    // The colours are reset while matches still holds the previous result, and highlighted only
    // after the new one is in.
    piece.ResetMatchColor();
    piece.matches.clear();
    for (size_t index : result.Matches) piece.matches.emplace_back(slots.InOrder()[index]);
    if (!result.Full) return false;
    piece.HighlightMatchColor();
    return true;
}

// Frees the slots listed in boardPositions and leaves that list as it is. Addresses without a slot
// are skipped.
void TileRegion::ClearCovers(Piece& piece) {
    for (glm::vec2 address : piece.boardPositions)
        if (Tile* slot = slots.Find(address)) slot->hasCover = false;
}

// The pool is a component on the level controller's object, so without a controller there is none.
Pooler* TileRegion::HighlightPool() const {
    MainController* controller = MainController::Instance();
    return controller ? controller->gameObject().GetComponent<Pooler>() : nullptr;
}

// Cells come piece by piece in list order, and just from pieces whose status is OnBoard.
std::vector<Tile*> TileRegion::GetTileOnBoard() const {
    std::vector<Tile*> cells;
    for (const Piece* piece : pieces)
        if (piece->status == Piece::Status::OnBoard)
            cells.insert(cells.end(), piece->tiles.begin(), piece->tiles.end());
    return cells;
}

engine::Routine TileRegion::FadeTiles(std::vector<engine::Ref<Tile>> fadedTiles) {
    for (const engine::Ref<Tile>& tile : fadedTiles) {
        if (Tile* t = tile.Get())
            engine::Runtime::Instance()
                ->Tweens()
                .Alpha(t->gameObject(), 0.0f, FADE_TIME)
                .SetEase(engine::Ease::Linear)
                .SetIgnoreTimeScale();
        co_await engine::Wait(FADE_STEP);
    }
}

void TileRegion::CheckGameComplete() {
    const auto& all = slots.InOrder();
    // The check for an empty table is needed because all_of is true for an empty range, and a
    // board without slots would count as solved.
    const bool solved = !all.empty() && std::all_of(all.begin(), all.end(), [](const Tile* s) { return s->hasCover; });
    if (solved) {
        const std::vector<Tile*> cells = GetTileOnBoard();
        std::vector<glm::vec2> keys;
        keys.reserve(cells.size());
        // The order goes by the slot each cell covers, not by the cell's own address in the
        // record. Keys and cells share their indexes, so the result can be applied to cells
        // directly.
        for (const Tile* cell : cells) keys.push_back(cell->boardPosition);
        std::vector<engine::Ref<Tile>> sorted;
        for (size_t index : boardrules::FadeOrder(keys)) sorted.emplace_back(cells[index]);
        StartRoutine(FadeTiles(sorted));

        // The list holds plain pointers, so it is emptied before the hint objects are destroyed.
        hintPieces.clear();
        if (BoardRefs* refs = engine::Required(BoardRefs::Instance(), "BoardRefs"))
            for (engine::GameObject* hints : {refs->hintPiecesTransform.Get(), refs->hintsOverPiecesTransform.Get()})
                if (hints)
                    for (const auto& child : hints->Children()) engine::GameObject::Destroy(child.get());

        // The controller hears of it at once, with the number of cells on the board, while the
        // fade is still running.
        if (MainController* controller = engine::Required(MainController::Instance(), "MainController"))
            controller->OnComplete(static_cast<int>(cells.size()));
        else
            engine::Log::Error("[TileRegion]. The board is solved but no level controller is there to hear it");
    }

    // The tutorial moves on with every landing, solved or not.
    if (engine::GameObject* finger1 = TutorialFinger1.Get()) {
        // One landing moves the tutorial one step: the first swaps finger 1 for a hint and finger
        // 2, the next hides finger 2. Setting the reference to null marks a step as done.
        finger1->SetActive(false);
        ShowHint();
        if (engine::GameObject* finger2 = TutorialFinger2.Get()) finger2->SetActive(true);
        TutorialFinger1 = nullptr;
    } else if (engine::GameObject* finger2 = TutorialFinger2.Get()) {
        finger2->SetActive(false);
        TutorialFinger2 = nullptr;
    }
}

// Views follow the order of pieces, so an index from the rules can be used on the list. They are
// built anew for each query because status and board positions change during play.
std::vector<boardrules::PieceView> TileRegion::PieceViews() const {
    std::vector<boardrules::PieceView> views;
    views.reserve(pieces.size());
    for (const Piece* p : pieces)
        views.push_back(
            {p->id, p->center, p->defaultPositions, p->tilePositions, p->boardPositions, p->status, p->isExtra});
    return views;
}

// A hint carries the id of the piece it was shown for, so these are the pieces already hinted.
std::vector<int> TileRegion::HintedIds() const {
    std::vector<int> ids;
    for (const Piece* hint : hintPieces) ids.push_back(hint->id);
    return ids;
}

// Compares addresses, not contents. A piece outside the list, such as a hint, gives pieces.size(),
// which callers must check before indexing.
size_t TileRegion::IndexOf(const Piece& piece) const {
    const auto it = std::find(pieces.begin(), pieces.end(), &piece);
    return static_cast<size_t>(it - pieces.begin());
}

std::vector<Piece*> TileRegion::FindSamePieces(const Piece& sample) const {
    std::vector<Piece*> same;
    const size_t index = IndexOf(sample);
    if (index >= pieces.size()) return same;
    for (size_t i : boardrules::FindSamePieces(PieceViews(), index)) same.push_back(pieces[i]);
    return same;
}

bool TileRegion::Compare2List(std::span<const glm::vec2> list1, std::span<const glm::vec2> list2) {
    return boardrules::Compare2List(list1, list2);
}

// The choice holds two indexes: the piece that lends the hint its id, and the piece whose record
// cells show where to put it.
bool TileRegion::ShowHint() {
    const auto choice = boardrules::ChooseHint(PieceViews(), HintedIds());
    if (!choice) return false;
    ShowHintPiece(*pieces[choice->Piece], *pieces[choice->Place]);
    return true;
}

// Hints at the given piece without looking at which ones are hinted already.
bool TileRegion::ShowHint(Piece& piece) {
    const size_t index = IndexOf(piece);
    if (index >= pieces.size()) return false;
    const auto place = boardrules::HintPlace(PieceViews(), index);
    if (!place) return false;
    ShowHintPiece(piece, *pieces[*place]);
    return true;
}

// Shape and location come from place, id and colour from piece. The hint goes into hintPieces and
// not pieces, so matching, completion and the rules' views do not see it as a playable piece.
void TileRegion::ShowHintPiece(const Piece& piece, const Piece& place) {
    BoardRefs* refs = BoardRefs::Instance();
    if (!refs || !refs->hintPiecesTransform) return;
    Piece& hint = CreatePiece(place.defaultPositions, *refs->hintPiecesTransform);
    hint.isHint = true;
    // Touches go through a hint to whatever lies beneath it.
    std::vector<engine::Graphic*> graphics;
    hint.gameObject().GetComponentsInChildren(graphics, true);
    for (engine::Graphic* g : graphics) g->raycastTarget = false;
    engine::GameObject& o = hint.gameObject();
    o.localScale = {HINT_START_SCALE, HINT_START_SCALE, HINT_START_SCALE};
    // The anchor cell is at the hint's origin, so once the scale is down to 1 each cell lies on
    // its own address.
    o.localPosition = GetLocalPosition(place.center);
    hint.id = piece.id;
    hint.ApplyColour();
    engine::Runtime::Instance()->Tweens().Scale(o, {1.0f, 1.0f, 1.0f}, HINT_SHRINK_TIME);
    hintPieces.push_back(&hint);
    if (refs->hintsOverPiecesTransform)
        if (auto* over = refs->hintsOverPiecesTransform->GetComponent<HintsOverPieces>()) over->Follow(hint);
}
