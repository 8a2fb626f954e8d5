/*
 * On each Update, compares the visible size and the board's cell size with the pair last laid out
 * and, when either differs, moves the scene objects to one arrangement from
 * boardrules::ArrangeLevel. BoardRefs gets the tray's room and zoom limit before FitTray is
 * called.
 */
#include "game/board/LevelLayout.h"

#include <algorithm>

#include "dialogs/kit/VisibleArea.h"
#include "engine/GameObject.h"
#include "game/board/BoardRefs.h"
#include "game/board/Piece.h"
#include "game/board/TileRegion.h"
#include "rules/board/LevelArrangement.h"
#include "rules/board/TrayFit.h"
#include "rules/level/HexGrid.h"

namespace {
void MoveTo(engine::GameObject* o, glm::vec2 at) {
    if (o) o->localPosition = {at.x, at.y, o->localPosition.z};
}

// A board without pieces counts as settled.
bool EveryPieceSettled(const TileRegion& board) {
    return std::all_of(board.pieces.begin(), board.pieces.end(), [](const Piece* p) {
        return p->status == Piece::Status::OnBoard || p->status == Piece::Status::OnBottom;
    });
}
}  // namespace

void LevelLayout::Update() {
    if (!canvas) return;
    const glm::vec2 shown = ui::VisibleSize(*canvas);
    TileRegion* board = TileRegion::Instance();
    const glm::vec2 cells = board ? board->BoardCellsSize() : glm::vec2{0.0f, 0.0f};
    // Both remembered sizes start at -1, which no real size equals, so the first Update gets past
    // this test.
    if (shown == _shown && cells == _boardCells) return;
    // Leaves before the sizes are remembered, so the change is still seen on the next Update.
    if (board && !EveryPieceSettled(*board)) return;
    _shown = shown;
    _boardCells = cells;

    const boardrules::LevelArrangement a = boardrules::ArrangeLevel(shown, cells);
    MoveTo(pause.Get(), a.Pause);
    MoveTo(title.Get(), {0.0f, a.TopBarY + titleRise});
    MoveTo(subtitle.Get(), {0.0f, a.TopBarY - subtitleDrop});
    if (engine::GameObject* zoom = boardZoom.Get()) {
        MoveTo(zoom, a.BoardCentre);
        zoom->localScale = {a.BoardZoom, a.BoardZoom, 1.0f};
    }
    MoveTo(tray.Get(), {a.TrayCentre.x, a.TrayCentre.y - hexgrid::TRAY_CELLS_LIFT});
    if (engine::GameObject* panel = trayPanel.Get()) panel->size = a.TrayPanel;
    if (BoardRefs* refs = BoardRefs::Instance()) {
        // Padding comes off both sides: a panel 300 wide with padding 10 leaves 280.
        refs->trayRoom = a.TrayPanel - glm::vec2{2 * trayPadding, 2 * trayPadding};
        refs->trayZoomLimit = boardrules::MAX_TRAY_ZOOM * a.BoardZoom;
    }
    if (board) board->FitTray();
    MoveTo(hint.Get(), a.Hint);
    MoveTo(tutorialLine.Get(), a.TutorialLine);
}
