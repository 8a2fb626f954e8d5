/*
 * Drags an editor piece between cells of the tray grid, taking its handlers from press to release
 * in place of the base class's. A release tests the fit once more, then flies the piece either to
 * the matched cell or back to its start. Both flights end in ReturnToTray, and only a new place is
 * reported to the level controller.
 */
#include "game/board/Piece2.h"

#include <algorithm>

#include "engine/Fault.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/board/BoardRefs.h"
#include "game/board/MakeLevelController.h"
#include "game/board/Tile.h"
#include "game/board/TileRegion2.h"

namespace {
engine::TweenManager& Tweens() { return engine::Runtime::Instance()->Tweens(); }

// The status is set before UpdatePiece, which shows the shadows only for OnBottom.
void ReturnToTray(Piece2& piece) {
    piece.status = Piece::Status::OnBottom;
    if (BoardRefs* refs = engine::Required(BoardRefs::Instance(), "BoardRefs"); refs && refs->piecesBottomTransform)
        piece.gameObject().SetParent(refs->piecesBottomTransform.Get(), true);
    piece.UpdatePiece();
}
}  // namespace

void Piece2::OnPointerDown(engine::PointerEventData& e) {
    if (status != Status::OnBottom) return;
    engine::GameObject& self = gameObject();
    beginPosition = self.WorldPosition();
    beginTouchPosition = e.worldPosition;
    Tweens().Cancel(self);
    if (BoardRefs* refs = engine::Required(BoardRefs::Instance(), "BoardRefs"); refs && refs->dragRegion)
        self.SetParent(refs->dragRegion.Get(), true);
    status = Status::Dragging;
    matches.clear();
    UpdatePiece();
}

void Piece2::OnDrag(engine::PointerEventData& e) {
    if (status != Status::Dragging) return;
    gameObject().SetWorldPosition((e.worldPosition - beginTouchPosition) + beginPosition);
    if (TileRegion2* region = TileRegion2::Instance()) region->CheckMatch(*this);
}

void Piece2::OnEndDrag(engine::PointerEventData& e) {
    if (status != Status::Dragging) return;
    gameObject().SetWorldPosition((e.worldPosition - beginTouchPosition) + beginPosition);
    TileRegion2* region = TileRegion2::Instance();
    // Matches again at the release position set just above, so the result doesn't depend on the
    // last OnDrag.
    const bool fits = region && region->CheckMatch(*this) && !matches.empty() &&
                      std::all_of(matches.begin(), matches.end(), [](const engine::Ref<Tile>& t) { return bool(t); });
    // The flight may outlast the piece, so the callbacks hold a Ref and check it instead of using
    // this.
    engine::Ref<Piece2> self(this);
    status = Status::OnTween;
    if (fits) {
        Tile* anchorCell = matches.front().Get();
        // The new home is recorded before the flight, so the controller finds it in place when the
        // piece lands.
        bottomPosition = anchorCell->position;
        bottomBackground = anchorCell;
        Tweens()
            .Move(gameObject(), anchorCell->gameObject().WorldPosition(), 0.0f)
            .SetSpeed(TO_BOARD_SPEED)
            .OnComplete([self] {
                Piece2* p = self.Get();
                if (!p) return;
                // The piece is back in the tray, with status OnBottom, before the controller is
                // told.
                ReturnToTray(*p);
                if (MakeLevelController* controller =
                        engine::Required(MakeLevelController::Instance(), "MakeLevelController"))
                    controller->OnPieceArranged(*p);
            });
    } else {
        // Nothing was rearranged, so the controller isn't called.
        Tweens().Move(gameObject(), beginPosition, 0.0f).SetSpeed(TO_TRAY_SPEED).OnComplete([self] {
            if (Piece2* p = self.Get()) ReturnToTray(*p);
        });
    }
    // Can be emptied during the flight, unlike in the base class: the target is already given and
    // the callbacks don't read matches.
    matches.clear();
    if (region) region->ClearTrayHighlights();
}
