/*
 * Passes touches on a cell to its piece's drag handlers; a cell without a piece ignores them.
 */
#include "game/board/Tile.h"

#include "game/board/Piece.h"

void Tile::OnPointerDown(engine::PointerEventData& e) {
    if (Piece* p = piece.Get()) p->OnPointerDown(e);
}

void Tile::OnDrag(engine::PointerEventData& e) {
    if (Piece* p = piece.Get()) p->OnDrag(e);
}

void Tile::OnPointerUp(engine::PointerEventData& e) {
    if (Piece* p = piece.Get()) p->OnEndDrag(e);
}
