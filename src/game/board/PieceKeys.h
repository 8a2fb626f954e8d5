#pragma once
// A piece played with the keyboard. Focused, it is picked up by Enter, Space or an arrow and carried over the
// board: each arrow moves its anchor cell onto the next slot that way, and the outline shows where it would land
// exactly as under a finger (the piece goes through the same pick-up, drag and release). Enter or Space drops it
// where the outline is; Escape, Tab or the focus going elsewhere send it back to the tray. A piece on the board
// is picked up again the same way.
#include <vector>

#include "engine/Component.h"
#include "engine/KeyFocus.h"
#include "engine/Ref.h"

class Piece;
class Tile;
class TileRegion;

class PieceKeys : public engine::Component, public engine::IKeyFocusable {
public:
    // Carrying.
    bool Carried() const { return _carried; }
    Tile* CurrentSlot() const { return _slot.Get(); }
    // Picks the piece up onto its start slot; false when it cannot move now.
    bool PickUp();

    // The slot an arrow leads to from a slot (null: none that way). Left and Right keep to the row line the
    // piece last went up or down to, so the piece zig-zags along a row of the hexagons instead of drifting.
    static Tile* SlotToward(const TileRegion& region, const Tile& from, engine::Key arrow, float rowLine);
    // Where a pick-up puts the piece: its own slot when it lies on the board, else the slot nearest the board's
    // middle.
    static Tile* StartSlot(const TileRegion& region, const Piece& piece);
    // The arrows that carry a piece from one slot to another, in order (empty when there is no way).
    static std::vector<engine::Key> ArrowsBetween(const TileRegion& region, const Tile& from, const Tile& to);

    // The focus.
    bool CanTakeFocus() const override;
    engine::Rect FocusBounds() const override;
    bool OnFocusKey(engine::Key key) override;
    void OnFocusLost() override { ReturnToTray(); }
    bool ReachableWithoutTap() const override { return true; }
    int FocusGroup() const override { return 0; }

    void OnDisable() override { _carried = false; }

private:
    Piece* GetPiece() const;
    void MoveTo(Tile& slot);
    bool Drop();
    void ReturnToTray();

    engine::Ref<Tile> _slot;  // the slot the anchor cell is over
    float _rowLine = 0;
    bool _carried = false;
};
