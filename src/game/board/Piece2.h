#pragma once
// A piece of the level editor's tray: dragged like a piece in play, but without the lift, and only ever onto
// free cells of the tray grid. A drop elsewhere flies back to where the drag began.
#include "game/board/Piece.h"

class Piece2 : public Piece {
public:
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
};
