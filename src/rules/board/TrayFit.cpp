/*
 * Measures the box around the tray's cells and derives from it one zoom for both axes, so the
 * cells keep their proportions.
 */
#include "rules/board/TrayFit.h"

#include <algorithm>

#include "rules/level/HexGrid.h"

namespace boardrules {

glm::vec2 TrayCellsExtent(std::span<const glm::vec2> cellCentres) {
    if (cellCentres.empty()) return {0.0f, 0.0f};
    glm::vec2 lo = cellCentres.front(), hi = cellCentres.front();
    for (glm::vec2 c : cellCentres) {
        lo = glm::vec2(std::min(lo.x, c.x), std::min(lo.y, c.y));
        hi = glm::vec2(std::max(hi.x, c.x), std::max(hi.y, c.y));
    }
    const float scale = hexgrid::SCALED_TILE;
    // The centres span one cell less than the edges do, half a cell at each end.
    return hi - lo + glm::vec2(hexgrid::WIDTH * scale, hexgrid::HEIGHT * scale);
}

float TrayZoom(glm::vec2 cellsExtent, glm::vec2 room, float limit) {
    if (cellsExtent.x <= 0.0f || cellsExtent.y <= 0.0f) return 1.0f;
    // The tightest bound wins: extent 400 x 200 in room 500 x 300 gives min(1.6, 1.25, 1.5) =
    // 1.25.
    return std::min({limit, room.x / cellsExtent.x, room.y / cellsExtent.y});
}

}  // namespace boardrules
