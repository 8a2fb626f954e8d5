#pragma once
// The level editor's board and tray: a blank or recorded board of slots, the fixed tray grid the pieces are
// arranged on, and the pieces of the record being edited.
#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/board/GameLevel.h"
#include "game/board/TileRegion.h"

class Piece2;
class Tile;

class TileRegion2 : public engine::Component {
public:
    static constexpr float CELL_LABEL_SIZE = 25.0f;

    static TileRegion2* Instance() { return _instance.Get(); }

    SlotTable slots;        // board cells by address
    SlotTable bottomSlots;  // tray grid cells by address
    std::vector<Piece2*> pieces;
    GameLevel gameLevel;

    void Awake() override { _instance = this; }

    // The tray grid: TRAY_COLUMNS x TRAY_ROWS labelled cells at tray scale.
    void BuildTrayGrid();
    // The board from the record's positions, or a blank columns x rows grid when it has none. Pieces are left
    // alone.
    void LoadBoard(const GameLevel& level, int columns, int rows);
    // Replaces the tray's pieces by the record's; a malformed pieces text keeps those read before the fault.
    void LoadPieces(const GameLevel& level);
    void ClearPieces();

    // The board's Background cells that are alive, in child order.
    std::vector<Tile*> BoardCells() const;
    // The addresses of the board's stones, in child order.
    std::vector<glm::vec2> StoneCells() const;

    // Shows the groups cut so far on the board in their pieces' colours (clicks pass through to the cells).
    void ShowGroups(const std::vector<std::vector<glm::vec2>>& groups);

    // Matches a dragged piece against the tray cells no other piece covers; answers whether all its cells fit.
    // The cells of a full match light up until the next check or ClearTrayHighlights.
    bool CheckMatch(Piece2& piece);
    void ClearTrayHighlights();
    // The tray cells a piece would cover with its anchor on trayCell.
    static std::vector<glm::vec2> TrayCellsOf(const Piece2& piece, glm::vec2 trayCell);

private:
    std::vector<engine::Ref<Tile>> _highlighted;
    static inline engine::Ref<TileRegion2> _instance;
};
