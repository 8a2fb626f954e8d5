/*
 * Moves a piece between tray and board under a pointer and keeps its look in step with its scale
 * and status. A press puts it in the drag container, movement places it and passes it to the
 * region's CheckMatch, and the release reads matches to choose a flight to the board or back to
 * the tray. The flight's completion callback then changes the parent and sets the final status.
 * The status gates the pointer handlers, so a piece in flight can be neither picked up nor
 * dragged.
 */
#include "game/board/Piece.h"

#include <algorithm>
#include <limits>

#include "engine/Fault.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "game/board/BoardRefs.h"
#include "game/board/Pooler.h"
#include "game/board/Tile.h"
#include "game/board/TileRegion.h"
#include "game/progression/GameState.h"
#include "rules/board/CellEdges.h"
#include "rules/level/HexGrid.h"
#include "services/audio/Sound.h"

using namespace services;

namespace {
// Without a Sound instance the move goes on silently.
void PlaySound(Sound::Others sound) {
    if (Sound* s = Sound::Instance()) s->Play(sound);
}
engine::TweenManager& Tweens() { return engine::Runtime::Instance()->Tweens(); }
glm::vec3 Uniform(float s) { return {s, s, s}; }
}  // namespace

void Piece::Start() { ApplyColour(); }

void Piece::LateUpdate() {
    // After the tweens of the frame, so the cells follow this frame's scale.
    SpreadCells();
}

namespace {
// The scale of object in the frame of the hand (the container of dragged pieces); its own scale without one.
float ScaleInHand(const engine::GameObject& object) {
    BoardRefs* refs = BoardRefs::Instance();
    const engine::GameObject* hand = refs ? refs->dragRegion.Get() : nullptr;
    // Besides covering a missing hand, this keeps a hand scale of zero out of the division below.
    if (!hand || hand->LossyScale().x <= 0.0f) return object.localScale.x;
    return object.LossyScale().x / hand->LossyScale().x;
}
}  // namespace

// Follows the tray's current size: a tray grown to 1.2 in the hand's frame gives SCALED_TILE *
// 1.2.
float Piece::TrayScale() {
    BoardRefs* refs = BoardRefs::Instance();
    const engine::GameObject* tray = refs ? refs->piecesBottomTransform.Get() : nullptr;
    return tray ? hexgrid::SCALED_TILE * ScaleInHand(*tray) : hexgrid::SCALED_TILE;
}

float Piece::BoardZoom() {
    BoardRefs* refs = BoardRefs::Instance();
    const engine::GameObject* board = refs ? refs->piecesTransform.Get() : nullptr;
    return board ? ScaleInHand(*board) : 1.0f;
}

// With tray 0.5, board 0.9 and pitch 1, a piece at scale 0.7 is halfway: the pitch is 0.75 and the
// result 0.75 / 0.7, about 1.07. At 0.9 it reaches 1 / 0.9, about 1.11.
float Piece::CellSpread(float pieceScale, float boardScale, float tray, float boardPitch) {
    // The second test also keeps the divisor below from being zero or negative; the small
    // tolerance lets a piece resting at board scale still count as on the board despite rounding.
    if (pieceScale <= tray || boardScale <= tray || pieceScale > boardScale + 1e-4f) return 1.0f;
    // Between the tray and the board the cell pitch grows from the tray's to the board's in step with the
    // drawn cell size, so the look of a flight is unchanged.
    const float t = std::min(1.0f, (pieceScale - tray) / (boardScale - tray));
    const float pitch = tray + t * (boardPitch - tray);
    // The piece's own scale multiplies the cell offsets again when drawn, so it is divided out
    // here to leave exactly the wanted pitch.
    return pitch / pieceScale;
}

void Piece::SpreadCells() {
    // Cells and defaultPositions are paired by index below, so lists of different lengths are left
    // alone.
    if (isHint || tiles.empty() || defaultPositions.size() != tiles.size()) return;
    const float scale = ScaleInHand(gameObject());
    // This runs for resting pieces too, so the cells are placed again only after the scale has
    // changed.
    if (scale == _spreadForScale) return;
    _spreadForScale = scale;
    const float zoom = BoardZoom();
    const float spread = CellSpread(scale, boardScale.x * zoom, TrayScale(), zoom);
    // Offsets are taken from the first cell, which therefore stays at the piece's own origin. That
    // is why flying the piece to the first matched slot lands every cell on its slot.
    const glm::vec3 anchor = hexgrid::CellCenter(defaultPositions.front());
    for (size_t i = 0; i < tiles.size(); ++i)
        tiles[i]->gameObject().localPosition = (hexgrid::CellCenter(defaultPositions[i]) - anchor) * spread;
}

void Piece::ApplyColour() {
    BoardRefs* refs = BoardRefs::Instance();
    // An id outside the sprite list, or one with an empty skin, leaves both the sprites and the
    // shadows as they were.
    if (!refs || id < 0 || static_cast<size_t>(id) >= refs->tileSprites.size() || !refs->tileSprites[id]) return;
    const BoardRefs::CellSkin& skin = refs->tileSprites[id];
    for (size_t i = 0; i < tiles.size(); ++i)
        if (engine::Image* image = tiles[i]->image.Get())
            image->sprite = skin(boardrules::OuterEdges(defaultPositions, i));
    UpdatePiece();
}

void Piece::UpdatePiece() {
    if (engine::GameObject* s = shadows.Get()) s->SetActive(status == Status::OnBottom);
}

// With the finger at y -4 and the lowest cell at -4.5, the lift is -4 + 1.3 + 4.5 = 1.8, which
// puts that cell at -2.7, 1.3 above the finger.
glm::vec3 Piece::GetUpDelta() const {
    float lowest = std::numeric_limits<float>::max();
    for (const Tile* tile : tiles) lowest = std::min(lowest, tile->gameObject().WorldPosition().y);
    // A piece without cells would otherwise keep the huge starting value and be thrown far down.
    if (tiles.empty()) lowest = gameObject().WorldPosition().y;
    return {0.0f, (beginTouchPosition.y + LIFT_ABOVE_FINGER) - lowest, 0.0f};
}

void Piece::OnPointerDown(engine::PointerEventData& e) {
    if (isHint || !GameState::canPlay) return;
    if (status != Status::OnBoard && status != Status::OnBottom) return;
    TileRegion* region = TileRegion::Instance();
    BoardRefs* refs = BoardRefs::Instance();
    engine::GameObject& self = gameObject();

    beginPosition = self.WorldPosition();
    beginTouchPosition = e.worldPosition;
    // Needs beginTouchPosition, so it comes after that is set, and it measures the cells before
    // the tweens below move or grow them.
    upDelta = GetUpDelta();
    // A scale still settling from the last flight must not fight the pick-up.
    Tweens().Cancel(self);
    // The target is in the hand's frame, where the piece is about to live: a board zoom of 1.2
    // turns a board scale of 0.9 into 1.08.
    Tweens().Scale(self, boardScale * BoardZoom(), PICK_UP_TIME);
    _liftTween = Tweens().Move(self, beginPosition + upDelta, PICK_UP_TIME);
    if (refs && refs->dragRegion) self.SetParent(refs->dragRegion.Get(), true);
    // Called while boardPositions still names the slots the piece lay on; the list is emptied just
    // below.
    if (status == Status::OnBoard && region) region->ClearCovers(*this);

    status = Status::Dragging;
    // With no matches left over, a release that comes before any OnDrag sends the piece to the
    // tray.
    matches.clear();
    boardPositions.clear();
    UpdatePiece();
    PlaySound(Sound::Others::Select);
}

void Piece::OnDrag(engine::PointerEventData& e) {
    if (status != Status::Dragging) return;
    // From the first movement on the finger leads; the lift only bridges the moment before it.
    _liftTween.Cancel();
    // The piece follows the finger's travel since the press, not the finger itself, so it doesn't
    // jump to it. With a start at y 2, a touch at 2.2, a lift of 1.8 and the finger now at 3.2, it
    // stands at 1 + 2 + 1.8 = 4.8.
    gameObject().SetWorldPosition((e.worldPosition - beginTouchPosition) + beginPosition + upDelta);
    if (TileRegion* region = engine::Required(TileRegion::Instance(), "TileRegion")) region->CheckMatch(*this);
}

void Piece::OnEndDrag(engine::PointerEventData&) {
    if (status != Status::Dragging) return;
    _liftTween.Cancel();
    engine::GameObject& self = gameObject();
    // A null entry means a cell without a slot, so three entries with one null fail for a
    // three-cell piece. The empty test matters because all_of accepts an empty list.
    const bool fullMatch =
        !matches.empty() && matches.size() == tiles.size() &&
        std::all_of(matches.begin(), matches.end(), [](const engine::Ref<Tile>& t) { return bool(t); });
    if (fullMatch) {
        PlaySound(Sound::Others::OnBoard);
        // The matches must stay untouched until this flight ends, because CompleteMoveToBoard
        // reads the slots from them.
        Tweens()
            .Move(self, matches.front()->gameObject().WorldPosition(), 0.0f)
            .SetSpeed(TO_BOARD_SPEED)
            .OnComplete([this] { CompleteMoveToBoard(); });
    } else {
        Tweens().Scale(self, Uniform(TrayScale()), 0.0f).SetSpeed(TO_TRAY_SCALE_SPEED);
        // The tray cell's position is read now rather than remembered from the press, so a tray
        // that has moved since is still hit; beginPosition serves pieces without a tray cell.
        const glm::vec3 home = bottomBackground ? bottomBackground->gameObject().WorldPosition() : beginPosition;
        Tweens().Move(self, home, 0.0f).SetSpeed(TO_TRAY_SPEED).OnComplete([this] { CompleteMoveToBottom_EndDrag(); });
    }
    status = Status::OnTween;
    ResetMatchColor();
}

// Sends a piece lying on the board home without a drag; in any other status the call does nothing.
void Piece::MoveToBottom() {
    if (status != Status::OnBoard) return;
    engine::GameObject& self = gameObject();
    if (BoardRefs* refs = engine::Required(BoardRefs::Instance(), "BoardRefs"); refs && refs->dragRegion)
        self.SetParent(refs->dragRegion.Get(), true);
    if (TileRegion* region = engine::Required(TileRegion::Instance(), "TileRegion")) region->ClearCovers(*this);
    Tweens().Scale(self, Uniform(TrayScale()), 0.0f).SetSpeed(TO_TRAY_SCALE_SPEED);
    // Without a tray cell the piece stays in place and just shrinks before changing parent.
    const glm::vec3 home = bottomBackground ? bottomBackground->gameObject().WorldPosition() : self.WorldPosition();
    Tweens().Move(self, home, 0.0f).SetSpeed(REPLAY_TO_TRAY_SPEED).OnComplete([this] { CompleteMoveToBottom(); });
    status = Status::OnTween;
}

void Piece::CompleteMoveToBoard() {
    status = Status::OnBoard;
    if (BoardRefs* refs = engine::Required(BoardRefs::Instance(), "BoardRefs"); refs && refs->piecesTransform)
        gameObject().SetParent(refs->piecesTransform.Get(), true);
    // boardPositions was emptied at pick-up, so after this loop it holds just the new slots, in
    // the order of the cells.
    for (const engine::Ref<Tile>& slot : matches) {
        if (!slot) continue;
        slot->hasCover = true;
        boardPositions.push_back(slot->position);
    }
    UpdateTileBoardPosition();
    // Comes after the covers and positions are set, so the piece that has just landed counts in
    // the check.
    if (TileRegion* region = engine::Required(TileRegion::Instance(), "TileRegion")) region->CheckGameComplete();
    UpdatePiece();
}

void Piece::CompleteMoveToBottom() {
    status = Status::OnBottom;
    if (BoardRefs* refs = engine::Required(BoardRefs::Instance(), "BoardRefs"); refs && refs->piecesBottomTransform)
        gameObject().SetParent(refs->piecesBottomTransform.Get(), true);
    UpdatePiece();
    for (Tile* tile : tiles)
        if (engine::Image* image = tile->image.Get()) image->color.a = 1.0f;
}

// Keeps the landing sound to pieces released from a drag; MoveToBottom completes without it.
void Piece::CompleteMoveToBottom_EndDrag() {
    CompleteMoveToBottom();
    PlaySound(Sound::Others::OnBottom);
}

void Piece::ResetMatchColor() {
    BoardRefs* refs = BoardRefs::Instance();
    TileRegion* region = TileRegion::Instance();
    Pooler* pool = region ? region->HighlightPool() : nullptr;
    if (!refs || !refs->highlightsTransform || !pool) return;
    // Markers are gathered first so that whatever Push does to them cannot disturb the walk over
    // the container's children.
    std::vector<engine::GameObject*> active;
    for (const auto& child : refs->highlightsTransform->Children())
        if (child->ActiveSelf() && !child->IsDestroyed()) active.push_back(child.get());
    for (engine::GameObject* marker : active) pool->Push(*marker);
}

// Adds a marker for each matched slot and clears no earlier ones; ResetMatchColor does that.
void Piece::HighlightMatchColor() {
    BoardRefs* refs = BoardRefs::Instance();
    TileRegion* region = TileRegion::Instance();
    Pooler* pool = region ? region->HighlightPool() : nullptr;
    if (!refs || !refs->highlightsTransform || !pool) return;
    engine::GameObject& container = *refs->highlightsTransform;
    for (const engine::Ref<Tile>& slot : matches) {
        if (!slot) continue;
        engine::GameObject* marker = pool->GetPooledObject(container);
        if (!marker) return;
        if (marker->Parent() != &container) marker->SetParent(&container);
        marker->localScale = {1.0f, 1.0f, 1.0f};
        marker->SetWorldPosition(slot->gameObject().WorldPosition());
    }
}

void Piece::UpdateTileBoardPosition() {
    // Pairs cells and slots by index and stops at the shorter list, so neither is read past its
    // end.
    const size_t n = std::min(tiles.size(), boardPositions.size());
    for (size_t i = 0; i < n; ++i) tiles[i]->boardPosition = boardPositions[i];
}
