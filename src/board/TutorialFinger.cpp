/*
 * Shows the player where to drag a piece by moving a hand from the piece to its hint, over and
 * over. Enabling it hides the hand and starts Guide, which pairs the last hint on the board with
 * the tray piece of the same id. The hand fades in at the piece's lower right corner, glides to
 * the same corner of the hint and fades out. Positions are worked out afresh in each round.
 */
#include "board/TutorialFinger.h"

#include <algorithm>

#include "board/HexGrid.h"
#include "board/Piece.h"
#include "board/Tile.h"
#include "board/TileRegion.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Runtime.h"

namespace {
using engine::Vec3;

// The lower right corner of a piece's drawn cells.
Vec3 LowerRight(const Piece& piece) {
    Vec3 corner = piece.gameObject().WorldPosition();
    // The first image replaces the starting value; otherwise the piece's own position could win
    // the max or min.
    bool first = true;
    for (const Tile* tile : piece.tiles) {
        const engine::Image* image = tile->image.Get();
        if (!image) continue;
        engine::Vec2 c[4];
        image->WorldCorners(c);
        const float right = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
        const float bottom = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
        corner = first ? Vec3{right, bottom, 0} : Vec3{std::max(corner.x, right), std::min(corner.y, bottom), 0};
        first = false;
    }
    return corner;
}

// The same for a hint's cells where they settle (the hint may still be shrinking into place).
Vec3 SettledLowerRight(const Piece& hint) {
    const engine::GameObject* container = hint.gameObject().Parent();
    if (hint.defaultPositions.empty() || !container) return hint.gameObject().WorldPosition();
    glm::vec2 corner{-1e9f, 1e9f};
    for (const glm::vec2& cell : hint.defaultPositions) {
        const Vec3 c = TileRegion::GetLocalPosition(cell);
        // From a cell's centre, its right tip is one edge length away and its bottom side half the
        // height.
        corner = {std::max(corner.x, c.x + hexgrid::EDGE_SIZE), std::min(corner.y, c.y - hexgrid::HEIGHT / 2)};
    }
    return container->TransformPoint({corner.x, corner.y, 0});
}
}  // namespace

void TutorialFinger::OnEnable() {
    // Leaves one Guide running when the object is enabled again.
    StopAllRoutines();
    engine::SetAlpha(gameObject(), 0.0f);
    StartRoutine(Guide(this));
}

engine::Vec3 TutorialFinger::TipToOrigin() const {
    // The tip touches just beyond the corner, so the hand lies clear of the cells it points at.
    const engine::Vec3 scale = gameObject().LossyScale();
    // Subtracting the tip's own offset puts the tip, not the origin, at the target. With a tip.x
    // of -20 and a gap of 10, the origin lands 30 scaled units to the right.
    return {(TIP_GAP - tip.x) * scale.x, (-TIP_GAP - tip.y) * scale.y, 0.0f};
}

engine::Routine TutorialFinger::Guide(engine::Ref<TutorialFinger> self) {
    // Let a fresh hint shrink into place first.
    co_await engine::Wait(0.35);
    while (TutorialFinger* finger = self.Get()) {
        engine::GameObject& o = finger->gameObject();
        TileRegion* board = TileRegion::instance();
        const Piece* hint = board && !board->hintPieces.empty() ? board->hintPieces.back() : nullptr;
        const Piece* piece = nullptr;
        if (hint && hint->id >= 0 && static_cast<size_t>(hint->id) < board->pieces.size())
            piece = board->pieces[hint->id];
        // While the piece is held or on the board the hand hides and looks again every quarter
        // second.
        if (!piece || piece->status != Piece::Status::OnBottom) {
            engine::SetAlpha(o, 0.0f);
            co_await engine::Wait(0.25);
            continue;
        }
        auto& tweens = engine::Runtime::Instance()->Tweens();
        const engine::Vec3 offset = finger->TipToOrigin();
        // Both ends are computed before the first wait, so no piece pointer is used after it.
        const engine::Vec3 from = LowerRight(*piece) + offset, to = SettledLowerRight(*hint) + offset;
        o.SetWorldPosition(from);
        tweens.Alpha(o, 1.0f, FADE_TIME);
        co_await engine::Wait(0.45);
        // The finger can be destroyed during a wait, so self is checked before each further use.
        if (!self) co_return;
        tweens.Move(self->gameObject(), to, MOVE_TIME).SetEase(engine::Ease::InOutSine);
        co_await engine::Wait(MOVE_TIME + 0.35);
        if (!self) co_return;
        tweens.Alpha(self->gameObject(), 0.0f, FADE_TIME);
        co_await engine::Wait(FADE_TIME + 0.4);
    }
}
