/*
 * Builds the level editor's view of a level: a labelled board, coloured cell groups, a fixed tray
 * grid and the pieces on it, and tells whether a dragged piece fits on the tray. A malformed
 * record is logged and whatever could be parsed is still shown. The builders clear their earlier
 * content first, so they can be run again after an edit. BuildTrayGrid has to come before
 * LoadPieces, which looks up tray cells in bottomSlots, and LoadBoard before ShowGroups, since it
 * empties and aligns the container the groups are drawn in.
 */
#include "game/board/TileRegion2.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/board/BoardArt.h"
#include "game/board/BoardRefs.h"
#include "game/board/Piece2.h"
#include "game/board/Tile.h"
#include "rules/board/CellEdges.h"
#include "rules/board/MatchRules.h"
#include "rules/level/EditorRules.h"
#include "rules/level/HexGrid.h"
#include "rules/level/LevelFormat.h"

namespace {

using engine::GameObject;

// The address stored here is what StoneCells and CheckMatch read back later, so it must be the
// grid coordinate and not the scaled position.
void Place(Tile& tile, glm::vec3 localPosition, float scale, glm::vec2 address) {
    GameObject& o = tile.gameObject();
    o.localScale = {scale, scale, scale};
    o.localPosition = localPosition;
    tile.position = address;
}

// Where a dragged piece would land.
constexpr engine::Color TRAY_HIGHLIGHT = engine::Color::FromRgb(0xffe066);

// The label is a child of its cell, so it moves, scales and disappears with it; on the tray it
// shrinks along with the cell.
void AddLabel(Tile& tile, glm::vec2 address, float fontSize) {
    GameObject& o = GameObject::Create("Label", &tile.gameObject());
    o.size = tile.gameObject().size;
    auto& text = o.AddComponent<engine::Text>(levelformat::ConvertToString(address), fontSize, engine::FontStyle::Bold);
    text.color = engine::Color::FromRgb(0x1d3557);
    text.color.a = 0.85f;
}

// Moves a container so the cells it holds sit centred on its parent's origin.
void Centre(GameObject& container, const hexgrid::CellExtent& extent) {
    // Cells spanning 0 to 300 across and 0 to 100 up put the container at (-150, -50). Without
    // cells it stays where it was.
    if (extent.Empty) return;
    container.localPosition = {-(extent.MinX + extent.MaxX) / 2, -(extent.MinY + extent.MaxY) / 2, 0.0f};
}

// A child that is already destroyed can still be listed, so it is passed over here as in
// BoardCells and StoneCells.
void DestroyChildren(GameObject& container) {
    for (const auto& child : container.Children())
        if (!child->IsDestroyed()) GameObject::Destroy(child.get());
}

}  // namespace

// Lays every cell of the fixed tray, whether a piece lies there or not. Cells are added column by
// column, (0, 0), (0, 1) and so on, and that is also their order in bottomSlots.
void TileRegion2::BuildTrayGrid() {
    BoardRefs* refs = BoardRefs::Instance();
    if (!refs || !refs->bottomRegionBGTransform || !refs->piecesBottomTransform || !refs->tile_background_bottom) {
        engine::Log::Error("[TileRegion2]. The tray has no templates or containers to build with");
        return;
    }
    engine::Runtime::BuildBatch batch;
    GameObject& container = *refs->bottomRegionBGTransform;
    DestroyChildren(container);
    // The table points to the tiles just destroyed, so it has to be replaced together with them.
    bottomSlots = SlotTable();
    hexgrid::CellExtent extent;
    const float half = hexgrid::SCALED_TILE;
    for (int col = 0; col < editorrules::TRAY_COLUMNS; ++col)
        for (int row = 0; row < editorrules::TRAY_ROWS; ++row) {
            const glm::vec2 address{static_cast<float>(col), static_cast<float>(row)};
            Tile& cell = refs->tile_background_bottom(container);
            const glm::vec3 local = TileRegion::GetLocalPosition(address) * half;
            Place(cell, local, half, address);
            AddLabel(cell, address, CELL_LABEL_SIZE);
            bottomSlots.Add(address, &cell);
            extent.Add(local);
        }
    // Pieces share the grid's frame, so a piece at tray cell c sits on cell c.
    Centre(container, extent);
    refs->piecesBottomTransform->localPosition = container.localPosition;
}

// A record with positions decides the board alone, and columns and rows are then ignored. With
// empty positions they give a plain grid: 3 by 2 makes six cells without stones. The whole level
// is remembered, but its pieces are not built here.
void TileRegion2::LoadBoard(const GameLevel& level, int columns, int rows) {
    BoardRefs* refs = BoardRefs::Instance();
    if (!refs || !refs->backgroundTilesTransform || !refs->tile_background || !refs->tile_stone) {
        engine::Log::Error("[TileRegion2]. The board has no templates or containers to build with");
        return;
    }
    engine::Runtime::BuildBatch batch;
    gameLevel = level;
    GameObject& container = *refs->backgroundTilesTransform;
    DestroyChildren(container);
    slots = SlotTable();

    std::vector<levelformat::BoardCell> cells;
    if (!level.positions.empty()) {
        const levelformat::ParsedPositions parsed = levelformat::ParsePositions(level.positions);
        if (parsed.Error) engine::Log::Error("[TileRegion2]. positions: " + parsed.Error->Message());
        cells = parsed.Cells;
    } else {
        for (int col = 0; col < columns; ++col)
            for (int row = 0; row < rows; ++row)
                cells.push_back({{static_cast<float>(col), static_cast<float>(row)}, false});
    }

    hexgrid::CellExtent extent;
    for (const levelformat::BoardCell& cell : cells) {
        // A repeated slot is skipped so that the first tile stays the only one at its address; a
        // second would lie on top of it without being in the table. Stones have no slot and pass
        // this check.
        if (!cell.IsStone && slots.Find(cell.Position)) continue;
        const glm::vec3 local = TileRegion::GetLocalPosition(cell.Position);
        Tile& tile = cell.IsStone ? refs->tile_stone(container) : refs->tile_background(container);
        Place(tile, local, 1.0f, cell.Position);
        if (!cell.IsStone) {
            slots.Add(cell.Position, &tile);
            AddLabel(tile, cell.Position, CELL_LABEL_SIZE);
        }
        extent.Add(local);
    }
    Centre(container, extent);
    // Groups drawn for the former board are removed, and the container takes the board's offset,
    // so ShowGroups can use plain cell positions.
    if (refs->piecesTransform) {
        DestroyChildren(*refs->piecesTransform);
        refs->piecesTransform->localPosition = container.localPosition;
    }
}

// Replaces all groups on each call. The cells drawn are mere pictures without a Tile, so they take
// no part in slots or matching.
void TileRegion2::ShowGroups(const std::vector<std::vector<glm::vec2>>& groups) {
    BoardRefs* refs = BoardRefs::Instance();
    if (!refs || !refs->piecesTransform) return;
    engine::Runtime::BuildBatch batch;
    GameObject& container = *refs->piecesTransform;
    DestroyChildren(container);
    for (size_t index = 0; index < groups.size(); ++index) {
        const std::vector<glm::vec2>& group = groups[index];
        for (size_t cell = 0; cell < group.size(); ++cell) {
            GameObject& o = GameObject::Create("GroupCell", &container);
            o.anchor = {0, 0};
            o.size = boardart::CELL_IMAGE_SIZE;
            o.localPosition = TileRegion::GetLocalPosition(group[cell]);
            // The group's index picks the sprite maker. A group beyond the list, or one whose
            // entry is empty, gets the plain cell: with 10 makers, that is index 10 and up. The
            // edges are worked out within the group alone, so a neighbouring group counts as
            // outside.
            engine::SpritePtr sprite = index < refs->tileSprites.size() && refs->tileSprites[index]
                                           ? refs->tileSprites[index](boardrules::OuterEdges(group, cell))
                                           : boardart::PlainPieceCell();
            auto& image = o.AddComponent<engine::Image>(std::move(sprite));
            // Touches have to reach the board cells underneath.
            image.raycastTarget = false;
        }
    }
}

// The list holds plain pointers and is used here without a check, so a piece destroyed elsewhere
// must be taken out of it first.
void TileRegion2::ClearPieces() {
    for (Piece2* piece : pieces) GameObject::Destroy(&piece->gameObject());
    pieces.clear();
}

// The old pieces go before anything is checked, so a failed call leaves the tray empty. Just the
// pieces part of the remembered level is replaced; the board's positions stay. After a parse error
// the pieces that were read are still built.
void TileRegion2::LoadPieces(const GameLevel& level) {
    BoardRefs* refs = BoardRefs::Instance();
    ClearPieces();
    if (!refs || !refs->piecesBottomTransform || !refs->tile_normal || !refs->tile_shadow) {
        engine::Log::Error("[TileRegion2]. The tray has no templates or containers to build with");
        return;
    }
    engine::Runtime::BuildBatch batch;
    gameLevel.pieces = level.pieces;
    const levelformat::ParsedPieces parsed = levelformat::ParsePieces(level.pieces);
    if (parsed.Error) engine::Log::Error("[TileRegion2]. pieces: " + parsed.Error->Message());
    const float half = hexgrid::SCALED_TILE;
    for (size_t index = 0; index < parsed.Pieces.size(); ++index) {
        const levelformat::PieceRecord& record = parsed.Pieces[index];
        GameObject& o = GameObject::Create("Piece", refs->piecesBottomTransform.Get());
        o.anchor = {0, 0};
        o.pivot = {0, 0};
        GameObject& shadows = GameObject::Create("shadows", &o);
        shadows.anchor = {0, 0};
        shadows.pivot = {0, 0};
        auto& piece = o.AddComponent<Piece2>();
        piece.shadows = &shadows;
        piece.id = static_cast<int>(index);
        piece.isExtra = record.IsExtra;
        piece.center = record.Anchor();
        piece.defaultPositions = record.Cells;
        // Offsets are counted from the first cell, the same one TrayCellsOf takes as the anchor.
        piece.tilePositions = hexgrid::OffsetsFromAnchor(record.Cells);
        piece.bottomPosition = record.TrayCell;
        const glm::vec3 anchor = TileRegion::GetLocalPosition(record.Anchor());
        for (glm::vec2 v : record.Cells) {
            Tile& cell = refs->tile_normal(o);
            // Cells are placed relative to the anchor, which itself lands on the piece's origin.
            // CheckMatch relies on this when it takes the piece's world position for that of its
            // anchor cell.
            Place(cell, TileRegion::GetLocalPosition(v) - anchor, 1.0f, v);
            cell.piece = &piece;
            Tile& shadow = refs->tile_shadow(shadows);
            Place(shadow, cell.gameObject().localPosition + glm::vec3{5.0f, -5.0f, 0.0f}, 1.0f, v);
            piece.tiles.push_back(&cell);
        }
        o.localScale = {half, half, half};
        // The position is scaled like the grid's cells, and BuildTrayGrid gave both containers the
        // same offset, so the anchor lies on its tray cell.
        o.localPosition = TileRegion::GetLocalPosition(record.TrayCell) * half;
        // Null when the record's tray cell is outside the grid or the grid has not been built.
        piece.bottomBackground = bottomSlots.Find(record.TrayCell);
        pieces.push_back(&piece);
    }
}

// Goes by the type of each tile in the container, not by the slot table, and leaves stones out.
std::vector<Tile*> TileRegion2::BoardCells() const {
    std::vector<Tile*> cells;
    BoardRefs* refs = BoardRefs::Instance();
    if (!refs || !refs->backgroundTilesTransform) return cells;
    for (const auto& child : refs->backgroundTilesTransform->Children()) {
        if (child->IsDestroyed()) continue;
        Tile* tile = child->GetComponent<Tile>();
        if (tile && tile->type == Tile::Type::Background) cells.push_back(tile);
    }
    return cells;
}

// Stones are not entered in slots, so the container is searched for them. The result follows the
// order of its children.
std::vector<glm::vec2> TileRegion2::StoneCells() const {
    std::vector<glm::vec2> stones;
    BoardRefs* refs = BoardRefs::Instance();
    if (!refs || !refs->backgroundTilesTransform) return stones;
    for (const auto& child : refs->backgroundTilesTransform->Children()) {
        if (child->IsDestroyed()) continue;
        const Tile* tile = child->GetComponent<Tile>();
        if (tile && tile->type == Tile::Type::Stone) stones.push_back(tile->position);
    }
    return stones;
}

// Gives the addresses the piece would take with its anchor at trayCell, whether or not they exist
// on the tray. A piece without cells falls back on its center.
std::vector<glm::vec2> TileRegion2::TrayCellsOf(const Piece2& piece, glm::vec2 trayCell) {
    const glm::vec2 anchor = piece.defaultPositions.empty() ? piece.center : piece.defaultPositions.front();
    return hexgrid::GetMatchPositions(anchor, piece.tilePositions, trayCell);
}

// The references are checked because the grid may have been rebuilt since the cells were lit. The
// colour goes back to white, not to a remembered one, so tray cells must be white when unlit.
void TileRegion2::ClearTrayHighlights() {
    for (const engine::Ref<Tile>& cell : _highlighted)
        if (Tile* tile = cell.Get(); tile && tile->image) tile->image->color = engine::colors::White;
    _highlighted.clear();
}

// Tests the piece at its present place against the tray and lights the cells it would take. It
// does not move the piece or change bottomPosition; that is left to the caller.
bool TileRegion2::CheckMatch(Piece2& piece) {
    std::vector<glm::vec2> taken;
    for (const Piece2* other : pieces)
        if (other != &piece) {
            // Occupied cells are worked out from the other pieces' tray positions on each call, so
            // there are no cover flags to keep up to date.
            const std::vector<glm::vec2> cells = TrayCellsOf(*other, other->bottomPosition);
            taken.insert(taken.end(), cells.begin(), cells.end());
        }
    std::vector<boardrules::SlotView> views;
    views.reserve(bottomSlots.size());
    for (const Tile* cell : bottomSlots.InOrder()) {
        // If another piece takes (2, 1) and (2, 2), just those two slots are passed on as covered.
        const bool covered = std::find(taken.begin(), taken.end(), cell->position) != taken.end();
        views.push_back({cell->position, cell->gameObject().WorldPosition(), covered});
    }
    const glm::vec2 anchor = piece.defaultPositions.empty() ? piece.center : piece.defaultPositions.front();
    const boardrules::MatchResult result =
        boardrules::FindMatch(views, piece.gameObject().WorldPosition(), anchor, piece.tilePositions);
    piece.matches.clear();
    // Indexes refer to the views, which were built in the order of bottomSlots. A partial fit is
    // stored too, but it is not lit.
    for (size_t index : result.Matches) piece.matches.emplace_back(bottomSlots.InOrder()[index]);
    // The old highlight has to go before the new one is painted; otherwise cells in both would be
    // turned white again.
    ClearTrayHighlights();
    if (result.Full)
        for (const engine::Ref<Tile>& cell : piece.matches)
            if (Tile* tile = cell.Get(); tile && tile->image) {
                tile->image->color = TRAY_HIGHLIGHT;
                _highlighted.push_back(cell);
            }
    return result.Full;
}
