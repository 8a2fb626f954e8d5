/*
 * Forwards a touch to the tray piece the board picks for it, which then gets the drag and release
 * of that touch as well.
 */
#include "game/board/TrayTouchArea.h"

#include "game/board/TileRegion.h"

void TrayTouchArea::OnPointerDown(engine::PointerEventData& e) {
    TileRegion* region = TileRegion::Instance();
    Piece* piece = region ? region->TrayPieceAt({e.worldPosition.x, e.worldPosition.y}) : nullptr;
    // Stored even when null, so a miss forgets the earlier piece.
    _piece = piece;
    if (piece) piece->OnPointerDown(e);
}

void TrayTouchArea::OnDrag(engine::PointerEventData& e) {
    if (Piece* p = _piece.Get()) p->OnDrag(e);
}

void TrayTouchArea::OnPointerUp(engine::PointerEventData& e) {
    if (Piece* p = _piece.Get()) p->OnEndDrag(e);
    _piece = nullptr;
}
