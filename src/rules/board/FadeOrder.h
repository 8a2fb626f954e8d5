#pragma once
// The order in which a solved board's cells fade: a diagonal sweep from the top right (highest column plus
// row) to the bottom left. Pure.
#include <glm/vec2.hpp>

#include <cstddef>
#include <span>
#include <vector>

namespace boardrules {

// Column plus row of the board cell a piece cell covers, added in single precision.
float FadeKey(glm::vec2 boardPosition);

// The comparer of the sweep: −1 when x's key is smaller, 0 when equal, 1 when greater. The single-precision
// keys are compared as doubles.
int CompareFadeKeys(glm::vec2 x, glm::vec2 y);

// Indices of the cells in fading order: keys descending, equal keys in their given order.
std::vector<size_t> FadeOrder(std::span<const glm::vec2> boardPositions);

}  // namespace boardrules
