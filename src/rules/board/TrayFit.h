#pragma once
// How large the tray draws its pieces: the tray cells of a level, laid at the tray scale, grown (or shrunk)
// as one so they fill the room the tray panel leaves them, but never larger than a set limit, so a tray of two
// small pieces does not show them bigger than the board's own cells.
#include <glm/vec2.hpp>

#include <span>

namespace boardrules {

// A tray piece is never drawn larger than this many times the tray scale (0.5 x 1.6 = 0.8 of a board cell,
// still smaller than a placed piece).
inline constexpr float MAX_TRAY_ZOOM = 1.6f;

// Width and height the tray cells take at the tray scale, edge to edge (corner to corner across, flat side to
// flat side up). cellCentres are the tray cells' centres at that scale.
glm::vec2 TrayCellsExtent(std::span<const glm::vec2> cellCentres);

// The zoom that fits cells of this extent into room, at most limit; 1 for no cells. A screen that grows its
// board lets the tray grow as much more.
float TrayZoom(glm::vec2 cellsExtent, glm::vec2 room, float limit = MAX_TRAY_ZOOM);

}  // namespace boardrules
