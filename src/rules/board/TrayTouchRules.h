#pragma once
// Where a touch in the tray picks a piece up. The drawn tray cells are small, so each piece takes touches over
// the hull of its cells grown to a finger's size; where grown areas meet, the nearest piece wins. Pure: the
// pieces are plain rectangles and points here.
#include <glm/vec2.hpp>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace boardrules {

// Layout units: the least width and height of a tray piece's touch area, and the margin always added
// around its cells.
inline constexpr float MIN_TRAY_TOUCH = 80.0f;
inline constexpr float TRAY_TOUCH_MARGIN = 8.0f;

struct TouchRect {
    glm::vec2 Min{0.0f, 0.0f};
    glm::vec2 Max{0.0f, 0.0f};

    glm::vec2 Centre() const { return (Min + Max) * 0.5f; }
    glm::vec2 Size() const { return Max - Min; }
    bool Contains(glm::vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
};

// The hull of cells of cellSize centred on cellCentres, with the margin, grown evenly about its centre to at
// least minSize each way.
TouchRect TrayTouchRect(std::span<const glm::vec2> cellCentres, glm::vec2 cellSize, float minSize = MIN_TRAY_TOUCH,
                        float margin = TRAY_TOUCH_MARGIN);

struct TrayTouchCandidate {
    TouchRect Area;
    std::vector<glm::vec2> CellCentres;
    bool Available = true;  // lying in the tray, free to pick up
};

// The available piece whose area holds point and one of whose cells is nearest to it; the first in the list on
// ties. None when no available area holds the point.
std::optional<size_t> PickTrayPiece(std::span<const TrayTouchCandidate> candidates, glm::vec2 point);

}  // namespace boardrules
