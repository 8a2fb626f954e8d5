/*
 * Keeps a second set of cells for each followed hint and shows just those that a piece covers.
 * Follow builds the set once, hidden, and LateUpdate then moves it with its hint and switches its
 * cells on and off.
 */
#include "game/board/HintsOverPieces.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "game/board/BoardRefs.h"
#include "game/board/Piece.h"
#include "game/board/Tile.h"
#include "game/board/TileRegion.h"
#include "rules/board/CellEdges.h"
#include "rules/board/HintRules.h"

void HintsOverPieces::Follow(const Piece& hint) {
    BoardRefs* refs = BoardRefs::Instance();
    if (!refs || !refs->hintOverPieceSkin) return;
    engine::GameObject& root = engine::GameObject::Create("HintOverPieces", &gameObject());
    root.anchor = hint.gameObject().anchor;
    root.pivot = hint.gameObject().pivot;
    Copy copy{&hint, &root, {}};
    // Tiles and positions are paired by index, so the shorter list sets the limit.
    for (size_t i = 0; i < hint.tiles.size() && i < hint.defaultPositions.size(); ++i) {
        const engine::GameObject& cell = hint.tiles[i]->gameObject();
        engine::GameObject& over = engine::GameObject::Create("Cell", &root);
        over.anchor = cell.anchor;
        over.pivot = cell.pivot;
        over.size = cell.size;
        over.localPosition = cell.localPosition;
        const uint8_t edges = boardrules::OuterEdges(hint.defaultPositions, i);
        // The copy lies above the pieces, so it must not take the touches meant for them.
        over.AddComponent<engine::Image>(refs->hintOverPieceSkin(hint.id, edges)).raycastTarget = false;
        over.SetActive(false);
        copy.cells.emplace_back(&over);
    }
    _copies.push_back(std::move(copy));
    // Places the new copy and sets its cells now instead of at the next late update.
    LateUpdate();
}

void HintsOverPieces::LateUpdate() {
    // Must come first: the loop below uses hint and root without checking them again.
    std::erase_if(_copies, [](const Copy& c) { return !c.hint || !c.root; });
    if (_copies.empty()) return;
    TileRegion* board = TileRegion::Instance();
    if (!board) return;
    const std::vector<boardrules::PieceView> pieces = board->PieceViews();
    for (Copy& copy : _copies) {
        const engine::GameObject& hint = copy.hint->gameObject();
        copy.root->localPosition = hint.localPosition;
        copy.root->localScale = hint.localScale;
        // One flag per hint cell, in the same order: false, true, false shows only the second
        // cell.
        const std::vector<bool> under = boardrules::HintCellsUnderPieces(copy.hint->defaultPositions, pieces);
        for (size_t i = 0; i < copy.cells.size() && i < under.size(); ++i)
            if (engine::GameObject* cell = copy.cells[i].Get()) cell->SetActive(under[i]);
    }
}
