#pragma once
// The shape of the area a window shows, in layout units (the layout area is 720 x 1280): a landscape window
// gets screens laid out for its width; taller and nearly square windows show the portrait layout as it is.
#include <algorithm>

#include <glm/vec2.hpp>

namespace screenshape {

inline constexpr float LAYOUT_WIDTH = 720;
// A window at least this many times as wide as tall is laid out as landscape.
inline constexpr float LANDSCAPE_ASPECT = 1.3f;
// Kept free along the window's left and right edges.
inline constexpr float EDGE_MARGIN = 40;
// A screen's content never spreads wider than a window this many times as wide as tall would let it.
inline constexpr float MAX_CONTENT_ASPECT = 2.2f;

inline bool IsLandscape(glm::vec2 shown) { return shown.y > 0 && shown.x >= LANDSCAPE_ASPECT * shown.y; }

// How wide a screen spreads its content: the layout area, or most of a landscape window.
inline float ContentWidth(glm::vec2 shown) {
    if (!IsLandscape(shown)) return LAYOUT_WIDTH;
    return std::max(LAYOUT_WIDTH, std::min(shown.x - 2 * EDGE_MARGIN, MAX_CONTENT_ASPECT * shown.y));
}

// How far a part placed against the layout area's left or right edge moves out towards the window's edge.
inline float EdgeShift(glm::vec2 shown) { return (ContentWidth(shown) - LAYOUT_WIDTH) / 2; }

}  // namespace screenshape
