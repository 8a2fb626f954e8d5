#include "game/board/TutorialFinger.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Runtime.h"
#include "game/board/Piece.h"
#include "game/board/Tile.h"
#include "game/board/TileRegion.h"

namespace {
engine::Vec3 Centroid(const Piece& piece) {
    engine::Vec3 sum{0, 0, 0};
    for (const Tile* tile : piece.tiles) sum += tile->gameObject().WorldPosition();
    return piece.tiles.empty() ? piece.gameObject().WorldPosition() : sum / static_cast<float>(piece.tiles.size());
}

// The hint's cells where they settle (the hint may still be shrinking into place).
engine::Vec3 SettledCentroid(const Piece& hint) {
    const engine::GameObject* container = hint.gameObject().Parent();
    engine::Vec3 sum{0, 0, 0};
    for (const glm::vec2& cell : hint.defaultPositions) sum += TileRegion::GetLocalPosition(cell);
    if (hint.defaultPositions.empty() || !container) return hint.gameObject().WorldPosition();
    return container->TransformPoint(sum / static_cast<float>(hint.defaultPositions.size()));
}
}  // namespace

void TutorialFinger::OnEnable() {
    StopAllRoutines();
    engine::SetAlpha(gameObject(), 0.0f);
    StartRoutine(Guide(this));
}

engine::Vec3 TutorialFinger::TipToOrigin() const {
    const engine::Vec3 scale = gameObject().LossyScale();
    return {-tip.x * scale.x, -tip.y * scale.y, 0.0f};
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
        if (!piece || piece->status != Piece::Status::OnBottom) {
            engine::SetAlpha(o, 0.0f);
            co_await engine::Wait(0.25);
            continue;
        }
        auto& tweens = engine::Runtime::Instance()->Tweens();
        const engine::Vec3 offset = finger->TipToOrigin();
        const engine::Vec3 from = Centroid(*piece) + offset, to = SettledCentroid(*hint) + offset;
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
