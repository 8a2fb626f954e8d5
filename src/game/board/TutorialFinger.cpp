#include "game/board/TutorialFinger.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "game/board/Piece.h"
#include "game/board/Tile.h"
#include "game/board/TileRegion.h"
#include "rules/level/HexGrid.h"
#include <glm/common.hpp>

namespace {
using engine::Vec3;

// A lower corner of a piece's drawn cells: the left or the right one.
Vec3 LowerCorner(const Piece& piece, bool left) {
    Vec3 corner = piece.gameObject().WorldPosition();
    bool first = true;
    for (const Tile* tile : piece.tiles) {
        const engine::Image* image = tile->image.Get();
        if (!image) continue;
        engine::Vec2 c[4];
        image->WorldCorners(c);
        const float side =
            left ? std::min({c[0].x, c[1].x, c[2].x, c[3].x}) : std::max({c[0].x, c[1].x, c[2].x, c[3].x});
        const float bottom = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
        if (first) corner = {side, bottom, 0};
        corner.x = left ? std::min(corner.x, side) : std::max(corner.x, side);
        corner.y = std::min(corner.y, bottom);
        first = false;
    }
    return corner;
}

// The same for a hint's cells where they settle (the hint may still be shrinking into place).
Vec3 SettledLowerCorner(const Piece& hint, bool left) {
    const engine::GameObject* container = hint.gameObject().Parent();
    if (hint.defaultPositions.empty() || !container) return hint.gameObject().WorldPosition();
    glm::vec2 corner{left ? 1e9f : -1e9f, 1e9f};
    for (const glm::vec2& cell : hint.defaultPositions) {
        const Vec3 c = TileRegion::GetLocalPosition(cell);
        corner.x = left ? std::min(corner.x, c.x - hexgrid::EDGE_SIZE) : std::max(corner.x, c.x + hexgrid::EDGE_SIZE);
        corner.y = std::min(corner.y, c.y - hexgrid::HEIGHT / 2);
    }
    return container->TransformPoint({corner.x, corner.y, 0});
}

// How many cells of the other tray pieces the finger's picture covers where it stands now.
int CoveredNeighbourCells(const engine::GameObject& finger, const TileRegion& board, const Piece& piece) {
    const engine::Image* image = finger.GetComponent<engine::Image>();
    if (!image) return 0;
    engine::Vec2 c[4];
    image->WorldCorners(c);
    const glm::vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    const glm::vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    int covered = 0;
    for (const Piece* other : board.pieces) {
        if (other == &piece || other->status != Piece::Status::OnBottom) continue;
        for (const Tile* tile : other->tiles) {
            const Vec3 p = tile->gameObject().WorldPosition();
            covered += p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y;
        }
    }
    return covered;
}
}  // namespace

void TutorialFinger::OnEnable() {
    StopAllRoutines();
    engine::SetAlpha(gameObject(), 0.0f);
    StartRoutine(Guide(this));
}

engine::Vec3 TutorialFinger::TipToOrigin() const {
    // The tip touches just beyond the corner, so the hand lies clear of the cells it points at.
    const engine::Vec3 scale = gameObject().LossyScale();
    return {(TIP_GAP - tip.x) * scale.x, (-TIP_GAP - tip.y) * scale.y, 0.0f};
}

engine::Routine TutorialFinger::Guide(engine::Ref<TutorialFinger> self) {
    // Let a fresh hint shrink into place first.
    co_await engine::Wait(0.35);
    while (TutorialFinger* finger = self.Get()) {
        engine::GameObject& o = finger->gameObject();
        TileRegion* board = TileRegion::Instance();
        const Piece* hint = board && !board->hintPieces.empty() ? board->hintPieces.back() : nullptr;
        const Piece* piece = nullptr;
        if (hint && hint->id >= 0 && static_cast<size_t>(hint->id) < board->pieces.size())
            piece = board->pieces[hint->id];
        if (!piece || piece->status != Piece::Status::OnBottom) {
            engine::SetAlpha(o, 0.0f);
            co_await engine::Wait(0.25);
            continue;
        }
        auto& tweens = engine::Runtime::Instance()->Tweens();
        // The hand points from the right of the piece, or mirrored from its left where that hides fewer of the
        // other pieces.
        bool left = false;
        int coveredRight = 0;
        for (bool side : {false, true}) {
            o.localScale.x = (side ? -1.0f : 1.0f) * std::abs(o.localScale.x);
            o.SetWorldPosition(LowerCorner(*piece, side) + finger->TipToOrigin());
            const int covered = CoveredNeighbourCells(o, *board, *piece);
            if (!side) coveredRight = covered;
            left = side && covered < coveredRight;
        }
        o.localScale.x = (left ? -1.0f : 1.0f) * std::abs(o.localScale.x);
        const engine::Vec3 offset = finger->TipToOrigin();
        const engine::Vec3 from = LowerCorner(*piece, left) + offset, to = SettledLowerCorner(*hint, left) + offset;
        o.SetWorldPosition(from);
        tweens.Alpha(o, 1.0f, FADE_TIME);
        co_await engine::Wait(0.45);
        if (!self) co_return;
        tweens.Move(self->gameObject(), to, MOVE_TIME).SetEase(engine::Ease::InOutSine);
        co_await engine::Wait(MOVE_TIME + 0.35);
        if (!self) co_return;
        tweens.Alpha(self->gameObject(), 0.0f, FADE_TIME);
        co_await engine::Wait(FADE_TIME + 0.4);
    }
}
