/*
 * Builds a touch rectangle around a piece's cells and settles which piece a touch belongs to. The
 * rectangle only decides whether a piece is considered; the distance to its cell centres decides
 * between overlapping ones.
 */
#include "rules/board/TrayTouchRules.h"

#include <algorithm>
#include <limits>
#include <glm/geometric.hpp>
#include <glm/common.hpp>

namespace boardrules {

TouchRect TrayTouchRect(std::span<const glm::vec2> cellCentres, glm::vec2 cellSize, float minSize, float margin) {
    if (cellCentres.empty()) return {};
    // Starts at a real centre, since a zero rectangle would pull the origin into the hull.
    TouchRect rect{cellCentres.front(), cellCentres.front()};
    for (glm::vec2 c : cellCentres) {
        rect.Min = glm::min(rect.Min, c - cellSize * 0.5f);
        rect.Max = glm::max(rect.Max, c + cellSize * 0.5f);
    }
    rect.Min -= glm::vec2{margin, margin};
    rect.Max += glm::vec2{margin, margin};
    // Half the shortfall goes to each side: a 40 wide cell with margin 8 is 56, so 12 more each
    // way makes 80. A side already large enough grows by 0.
    const glm::vec2 grow = glm::max(glm::vec2{minSize, minSize} - rect.Size(), glm::vec2{0.0f, 0.0f}) * 0.5f;
    rect.Min -= grow;
    rect.Max += grow;
    return rect;
}

std::optional<size_t> PickTrayPiece(std::span<const TrayTouchCandidate> candidates, glm::vec2 point) {
    std::optional<size_t> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < candidates.size(); ++i) {
        const TrayTouchCandidate& candidate = candidates[i];
        if (!candidate.Available || !candidate.Area.Contains(point)) continue;
        // A candidate without cells can never win, even when its area holds the point.
        for (glm::vec2 c : candidate.CellCentres) {
            const float d = glm::distance(c, point);
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
    }
    return best;
}

}  // namespace boardrules
