#pragma once
// Where the level screen puts its parts for the area a window shows (layout units, origin at the centre). A
// window taller than wide (or nearly square) shows the portrait arrangement of the 720 x 1280 layout area: the
// board above, the tray below. A landscape window puts the board on the left and the tray on the right, each
// grown into its half, with the pause and the title along the top. Pure arithmetic.
#include <glm/vec2.hpp>

namespace boardrules {

struct LevelArrangement {
    bool Landscape = false;
    float TopBarY = 560;  // centre line of the pause button; the title sits a little above it
    glm::vec2 Pause{-292, 560};
    glm::vec2 BoardCentre{0, 150};  // where the board's cells are centred
    float BoardZoom = 1;            // the board's scale
    glm::vec2 TrayCentre{0, -418};  // the tray panel's centre, where the tray centres its cells
    glm::vec2 TrayPanel{616, 374};
    glm::vec2 Hint{292, -166};
    glm::vec2 TutorialLine{0, -196};
};

// The board grows at most this much in a landscape window.
inline constexpr float MAX_BOARD_ZOOM = 1.5f;

// The arrangement for a shown area of this size and a board whose cells take boardCells (edge to edge, at
// scale 1).
LevelArrangement ArrangeLevel(glm::vec2 shown, glm::vec2 boardCells);

}  // namespace boardrules
