/*
 * Ranks board cells by column plus row and returns their indices, so the caller's list itself is
 * never reordered.
 */
#include "rules/board/FadeOrder.h"

#include <algorithm>
#include <numeric>

namespace boardrules {

float FadeKey(glm::vec2 boardPosition) { return boardPosition.x + boardPosition.y; }

int CompareFadeKeys(glm::vec2 x, glm::vec2 y) {
    const double a = static_cast<double>(FadeKey(x));
    const double b = static_cast<double>(FadeKey(y));
    if (a < b) return -1;
    if (a > b) return 1;
    return 0;
}

std::vector<size_t> FadeOrder(std::span<const glm::vec2> boardPositions) {
    std::vector<size_t> order(boardPositions.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so equal keys keep their order: (0,0), (2,1), (1,2) have keys 0, 3, 3 and give 1, 2,
    // 0.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return CompareFadeKeys(boardPositions[a], boardPositions[b]) > 0; });
    return order;
}

}  // namespace boardrules
