/*
 * Plays a piece by keyboard by feeding made-up pointer events to its own press, drag and release
 * handlers. PickUp starts the carry, MoveTo places the piece over a slot, and Drop or ReturnToTray
 * ends it. _carried separates a keyboard carry from a pointer drag, while _slot and _rowLine
 * remember where the next arrow starts. ArrowsBetween searches with the same SlotToward step that
 * the live keys use, so its paths can be replayed.
 */
#include "game/board/PieceKeys.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <utility>

#include <glm/geometric.hpp>

#include "dialogs/DialogController.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/board/Piece.h"
#include "game/board/Tile.h"
#include "game/board/TileRegion.h"
#include "game/progression/GameState.h"

namespace {

bool IsArrow(engine::Key key) {
    return key == engine::Key::Left || key == engine::Key::Right || key == engine::Key::Up || key == engine::Key::Down;
}

// Any key that isn't one of the other three arrows counts as Down, so callers pass arrows only.
glm::vec2 Direction(engine::Key arrow) {
    switch (arrow) {
        case engine::Key::Left: return {-1, 0};
        case engine::Key::Right: return {1, 0};
        case engine::Key::Up: return {0, 1};
        default: return {0, -1};
    }
}

glm::vec2 World(const Tile& tile) {
    const glm::vec3 w = tile.gameObject().WorldPosition();
    return {w.x, w.y};
}

// The finger a drag would have at this moment: the piece rides on it as it does under a real one.
engine::PointerEventData Finger(glm::vec3 world) {
    engine::PointerEventData e;
    e.worldPosition = world;
    return e;
}

}  // namespace

Piece* PieceKeys::GetPiece() const { return gameObject().GetComponent<Piece>(); }

Tile* PieceKeys::SlotToward(const TileRegion& region, const Tile& from, engine::Key arrow, float rowLine) {
    const glm::vec2 dir = Direction(arrow);
    const glm::vec2 origin = World(from);
    const bool sideways = arrow == engine::Key::Left || arrow == engine::Key::Right;
    Tile* best = nullptr;
    float bestScore = 0;
    for (Tile* slot : region.slots.InOrder()) {
        const glm::vec2 v = World(*slot) - origin;
        const float along = glm::dot(v, dir);
        // Drops the starting slot itself, whose distance is 0, and everything level with it or
        // behind.
        if (along <= 1e-3f) continue;
        const float across = std::fabs(v.x * dir.y - v.y * dir.x);
        if (across > along * 1.5f) continue;  // more off to the side than that way
        // The nearest column (or row) first; sideways, of two equally near the one nearer the row line.
        const float score = sideways ? along + 0.5f * std::fabs(World(*slot).y - rowLine) : along + across;
        // The margin keeps rounding noise from deciding between equal scores; the slot found first
        // stays.
        if (!best || score < bestScore - 1e-4f) {
            best = slot;
            bestScore = score;
        }
    }
    return best;
}

Tile* PieceKeys::StartSlot(const TileRegion& region, const Piece& piece) {
    if (piece.status == Piece::Status::OnBoard && !piece.boardPositions.empty())
        if (Tile* own = region.slots.Find(piece.boardPositions.front())) return own;
    const auto& slots = region.slots.InOrder();
    // An empty board has no middle: the division and the dereference below both need at least one
    // slot.
    if (slots.empty()) return nullptr;
    glm::vec2 middle{0, 0};
    for (const Tile* slot : slots) middle += World(*slot);
    middle /= static_cast<float>(slots.size());
    return *std::min_element(slots.begin(), slots.end(), [&](const Tile* a, const Tile* b) {
        return glm::length(World(*a) - middle) < glm::length(World(*b) - middle) - 1e-4f;
    });
}

// The row line is part of the state because the same slot can lead to different neighbours under
// Left and Right. Lines come from slot heights, so the states are finite and the search ends. The
// result is also empty when both slots are the same.
std::vector<engine::Key> PieceKeys::ArrowsBetween(const TileRegion& region, const Tile& from, const Tile& to) {
    // Breadth first over (slot, row line): the same steps a player's arrows take.
    using State = std::pair<const Tile*, float>;
    struct Came {
        State from;
        engine::Key arrow;
    };
    std::map<State, Came> seen;
    std::deque<State> queue;
    const State start{&from, World(from).y};
    // The start is its own predecessor; the walk back stops there, so the placeholder key never
    // enters the result.
    seen[start] = {start, engine::Key::Other};
    queue.push_back(start);
    while (!queue.empty()) {
        const State at = queue.front();
        queue.pop_front();
        if (at.first == &to) {
            std::vector<engine::Key> keys;
            for (State s = at; s != start; s = seen[s].from) keys.push_back(seen[s].arrow);
            std::reverse(keys.begin(), keys.end());
            return keys;
        }
        for (engine::Key arrow : {engine::Key::Left, engine::Key::Right, engine::Key::Up, engine::Key::Down}) {
            const Tile* next = SlotToward(region, *at.first, arrow, at.second);
            if (!next) continue;
            const bool sideways = arrow == engine::Key::Left || arrow == engine::Key::Right;
            // Must follow the same row line rule as OnFocusKey, or the found arrows would lead
            // elsewhere when pressed.
            const State state{next, sideways ? at.second : World(*next).y};
            // emplace refuses a state already seen, so the first and shortest way to it is kept.
            if (seen.emplace(state, Came{at, arrow}).second) queue.push_back(state);
        }
    }
    return {};
}

bool PieceKeys::CanTakeFocus() const {
    const Piece* piece = GetPiece();
    if (!piece || piece->isHint || !GameState::canPlay || !TileRegion::Instance()) return false;
    if (const DialogController* dialogs = DialogController::Instance(); dialogs && dialogs->IsDialogShowing())
        return false;
    // A piece being dragged by a pointer can't take the focus, but one carried by these keys keeps
    // it.
    return piece->status != Piece::Status::Dragging || _carried;
}

engine::Rect PieceKeys::FocusBounds() const {
    const Piece* piece = GetPiece();
    if (!piece || piece->tiles.empty()) return engine::WorldRectOf(gameObject());
    engine::Rect box = engine::WorldRectOf(piece->tiles.front()->gameObject());
    for (const Tile* tile : piece->tiles) {
        const engine::Rect r = engine::WorldRectOf(tile->gameObject());
        // The far edges are worked out before x and y change. Joining a box at x 0, width 1, with
        // one at x -1, width 1, gives right 1, then x -1 and width 2.
        const float right = std::max(box.x + box.w, r.x + r.w), top = std::max(box.y + box.h, r.y + r.h);
        box.x = std::min(box.x, r.x);
        box.y = std::min(box.y, r.y);
        box.w = right - box.x;
        box.h = top - box.y;
    }
    return box;
}

bool PieceKeys::PickUp() {
    Piece* piece = GetPiece();
    TileRegion* region = TileRegion::Instance();
    if (_carried) return true;
    if (!piece || !region || !CanTakeFocus()) return false;
    if (piece->status != Piece::Status::OnBottom && piece->status != Piece::Status::OnBoard) return false;
    Tile* start = StartSlot(*region, *piece);
    if (!start) return false;
    // The made-up finger starts on the piece itself, so beginTouchPosition equals beginPosition
    // for this carry.
    engine::PointerEventData down = Finger(gameObject().WorldPosition());
    piece->OnPointerDown(down);
    // OnPointerDown may refuse, so the carry begins only once the status shows that the drag has
    // started.
    if (piece->status != Piece::Status::Dragging) return false;
    _carried = true;
    _rowLine = World(*start).y;
    MoveTo(*start);
    return true;
}

void PieceKeys::MoveTo(Tile& slot) {
    Piece* piece = GetPiece();
    if (!piece) return;
    _slot = &slot;
    // The finger that puts the anchor cell right on the slot.
    const glm::vec3 finger =
        slot.gameObject().WorldPosition() - piece->beginPosition - piece->upDelta + piece->beginTouchPosition;
    // This is OnDrag's sum solved for the finger. On one axis, with the slot at 5, the start and
    // touch at 2 and a lift of 1.8, the finger is at 3.2, and OnDrag gives 1.2 + 2 + 1.8 = 5.
    engine::PointerEventData drag = Finger(finger);
    piece->OnDrag(drag);
}

bool PieceKeys::Drop() {
    Piece* piece = GetPiece();
    if (!piece || !_carried) return false;
    // The same test as in Piece::OnEndDrag, so a release that passes here flies to the board and
    // not to the tray.
    const bool fits = !piece->matches.empty() && piece->matches.size() == piece->tiles.size() &&
                      std::all_of(piece->matches.begin(), piece->matches.end(),
                                  [](const engine::Ref<Tile>& t) { return bool(t); });
    if (!fits) return false;  // no outline: it stays in hand
    _carried = false;
    engine::PointerEventData up = Finger(gameObject().WorldPosition());
    piece->OnEndDrag(up);
    return true;
}

void PieceKeys::ReturnToTray() {
    Piece* piece = GetPiece();
    // Losing the focus calls this too, so after a drop, when nothing is carried, it must do
    // nothing.
    if (!piece || !_carried) return;
    _carried = false;
    piece->ResetMatchColor();
    // Without matches OnEndDrag takes its tray branch, even if the piece was over a place where it
    // fits.
    piece->matches.clear();
    engine::PointerEventData up = Finger(gameObject().WorldPosition());
    piece->OnEndDrag(up);
}

bool PieceKeys::OnFocusKey(engine::Key key) {
    Piece* piece = GetPiece();
    TileRegion* region = TileRegion::Instance();
    if (!piece || !region) return false;
    const bool press = key == engine::Key::Enter || key == engine::Key::Space;
    if (!_carried) {
        // During a flight Enter and Space are used up without effect, while other keys are left
        // unhandled.
        if (piece->status == Piece::Status::OnTween) return press;  // still flying
        if (!press && !IsArrow(key)) return false;
        // The first arrow only lifts the piece onto its start slot; stepping begins with the next
        // one.
        return PickUp();
    }
    if (press) {
        // The key counts as handled even if the piece doesn't fit and stays in hand.
        Drop();
        return true;
    }
    if (key == engine::Key::Escape) {
        ReturnToTray();
        return true;
    }
    if (IsArrow(key)) {
        if (Tile* from = _slot.Get())
            if (Tile* next = SlotToward(*region, *from, key, _rowLine)) {
                // Left and Right leave the line alone, which is what brings a sideways run back to
                // its row.
                if (key == engine::Key::Up || key == engine::Key::Down) _rowLine = World(*next).y;
                MoveTo(*next);
            }
        return true;
    }
    // A number key is the tray's to answer; Tab and the rest send the piece home and go on.
    if (engine::DigitOf(key) == 0) ReturnToTray();
    return false;
}
