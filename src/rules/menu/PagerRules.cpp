/*
 * Turns a page count into evenly spaced scroll positions and picks the index where a drag settles.
 * Both searches read the points that InitPoints builds and give 0 for an empty list. The fast
 * search measures only the first gap, so it relies on even spacing.
 */
#include "rules/menu/PagerRules.h"

#include <algorithm>
#include <cmath>

namespace pager {

std::vector<float> InitPoints(int pages) {
    if (pages <= 1) return {0.0f};
    std::vector<float> points(static_cast<size_t>(pages));
    // The return above for one page or fewer keeps this from dividing by zero; 3 pages give a step
    // of 0.5.
    const float stepSize = 1.0f / static_cast<float>(pages - 1);
    for (int i = 0; i < pages; ++i) points[static_cast<size_t>(i)] = stepSize * static_cast<float>(i);
    return points;
}

int ClampPage(int page, int pages) { return std::clamp(page, 0, std::max(0, pages - 1)); }

int FindNearestSlowSwipe(std::span<const float> points, float position) {
    int best = 0;
    float bestDistance = INFINITY;
    for (size_t i = 0; i < points.size(); ++i) {
        const float distance = std::fabs(points[i] - position);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int FindNearestFastSwipe(std::span<const float> points, int currentPage, int direction, float position) {
    const int pages = static_cast<int>(points.size());
    if (pages <= 1) return 0;
    const float step = points[1] - points[0];
    const int fallback = direction == 1 ? pages - 1 : 0;
    for (int i = currentPage; i >= 0 && i < pages; i += direction) {
        const float point = points[static_cast<size_t>(i)];
        // With a step of 0.5 the tolerance is 0.1: swiping forward from page 0, position 0.05
        // stays on 0, while 0.3 goes on to page 1.
        if (std::abs(i - currentPage) < 2 && std::fabs(point - position) < 0.2f * step) return i;
        if (direction == 1 && point > position) return i;
        if (direction == -1 && point < position) return i;
    }
    return fallback;
}

}  // namespace pager
