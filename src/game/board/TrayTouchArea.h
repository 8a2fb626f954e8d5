#pragma once
// The touch area of a tray piece, lying under the pieces: a touch in it goes to the nearest piece in the tray
// (the board decides which) and that piece is dragged as if its own cell had been touched.
#include "engine/Component.h"
#include "engine/Pointer.h"
#include "engine/Ref.h"
#include "game/board/Piece.h"

class TrayTouchArea : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    engine::Ref<Piece> _piece;  // the piece this touch went to
};
