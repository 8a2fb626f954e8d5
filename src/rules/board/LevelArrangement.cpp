#include "rules/board/LevelArrangement.h"

#include <algorithm>

#include "rules/ScreenShape.h"

namespace boardrules {
namespace {
// Layout units: the band the top bar takes, the margin kept from the bottom, the gap between the two halves.
constexpr float TOP_BAND = 160;
constexpr float EDGE_MARGIN = screenshape::EDGE_MARGIN;
constexpr float HALF_GAP = 30;
constexpr float MAX_TRAY_PANEL_WIDTH = 800;
// The hint button's centre from the tray panel's top right corner.
constexpr glm::vec2 HINT_FROM_PANEL_CORNER{-40, 70};
}  // namespace

LevelArrangement ArrangeLevel(glm::vec2 shown, glm::vec2 boardCells) {
    LevelArrangement a;
    if (!screenshape::IsLandscape(shown)) return a;
    a.Landscape = true;
    const float content = screenshape::ContentWidth(shown);
    const float half = content / 2 - HALF_GAP;
    const float top = shown.y / 2;
    a.TopBarY = top - TOP_BAND / 2;
    a.Pause = {-content / 2 + 52, a.TopBarY};

    // The board: the left half under the top bar.
    const float boardTop = top - TOP_BAND, bottom = -top + EDGE_MARGIN;
    a.BoardCentre = {-content / 4, (boardTop + bottom) / 2};
    if (boardCells.x > 0 && boardCells.y > 0)
        a.BoardZoom = std::min({MAX_BOARD_ZOOM, half / boardCells.x, (boardTop - bottom) / boardCells.y});

    // The tray: the right half, the hint button over its top right corner, the tutorial's line above it.
    const float panelWidth = std::min(half, MAX_TRAY_PANEL_WIDTH);
    const float panelHeight = std::min(boardTop - bottom - 2 * HINT_FROM_PANEL_CORNER.y, panelWidth * 0.75f);
    a.TrayPanel = {panelWidth, panelHeight};
    a.TrayCentre = {content / 4, bottom + (boardTop - bottom - 2 * HINT_FROM_PANEL_CORNER.y) / 2};
    const glm::vec2 corner = a.TrayCentre + a.TrayPanel / 2.0f;
    a.Hint = corner + HINT_FROM_PANEL_CORNER;
    a.TutorialLine = {a.TrayCentre.x, corner.y + 40};
    return a;
}

}  // namespace boardrules
