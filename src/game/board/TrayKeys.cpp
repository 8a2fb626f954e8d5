/*
 * Turns the digit keys into pick-ups of tray pieces. Each frame Update looks for pressed digits,
 * has InKeyOrder sort the region's pieces afresh, and asks the chosen piece's PieceKeys to pick it
 * up once it has the input focus.
 */
#include "game/board/TrayKeys.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/board/Piece.h"
#include "game/board/PieceKeys.h"
#include "game/board/Tile.h"
#include "game/board/TileRegion.h"

namespace {
constexpr float ROW_TOLERANCE = 0.1f;  // world units

// The tray cell, where known, stands for the piece, so its number stays the same while it lies on
// the board.
glm::vec3 Home(const Piece& piece) {
    return piece.bottomBackground ? piece.bottomBackground->gameObject().WorldPosition()
                                  : piece.gameObject().WorldPosition();
}
}  // namespace

std::vector<Piece*> TrayKeys::InKeyOrder(const TileRegion& region) {
    std::vector<Piece*> order;
    for (Piece* piece : region.pieces)
        if (piece && !piece->isHint) order.push_back(piece);
    std::stable_sort(order.begin(), order.end(), [](const Piece* a, const Piece* b) {
        const glm::vec3 ha = Home(*a), hb = Home(*b);
        // Heights 2.05 and 2.00 count as one row, so x decides; otherwise the higher row comes
        // first.
        if (std::abs(ha.y - hb.y) > ROW_TOLERANCE) return ha.y > hb.y;
        return ha.x < hb.x;
    });
    return order;
}

void TrayKeys::Update() {
    TileRegion* region = TileRegion::Instance();
    if (!region) return;
    auto& input = engine::Runtime::Instance()->GetInput();
    for (int digit = 1; digit <= 9; ++digit) {
        if (!input.GetKeyDown(engine::DigitKey(digit))) continue;
        // Consumed before the checks below, so a digit with no matching piece is used up too.
        input.ConsumeKeyDown(engine::DigitKey(digit));
        const std::vector<Piece*> order = InKeyOrder(*region);
        if (static_cast<size_t>(digit) > order.size()) continue;
        Piece* piece = order[static_cast<size_t>(digit) - 1];
        auto* keys = piece->gameObject().GetComponent<PieceKeys>();
        if (!keys || keys->Carried()) continue;
        if (input.Focus().SetFocus(&piece->gameObject())) keys->PickUp();
    }
}
