/*
 * Walks the covered spans from bottom to top and, in each gap tall enough, clamps the preferred
 * height into it, keeping the nearest result.
 */
#include "dialogs/ToastPlacement.h"

#include <algorithm>
#include <cmath>

std::optional<float> PlaceInFreeBand(float preferred, float height, float margin, VerticalSpan visible,
                                     std::vector<VerticalSpan> covered) {
    std::sort(covered.begin(), covered.end(),
              [](const VerticalSpan& a, const VerticalSpan& b) { return a.bottom < b.bottom; });
    const float half = height / 2 + margin;
    std::optional<float> best;
    auto consider = [&](float gapBottom, float gapTop) {
        const float low = gapBottom + half;
        const float high = gapTop - half;
        if (low > high) return;
        const float y = std::clamp(preferred, low, high);
        if (!best || std::abs(y - preferred) < std::abs(*best - preferred)) best = y;
    };
    float gapBottom = visible.bottom;
    for (const VerticalSpan& span : covered) {
        if (span.bottom > gapBottom) consider(gapBottom, std::min(span.bottom, visible.top));
        // Spans may overlap or nest: after one from -100 to 300, one from 0 to 200 must not pull
        // the gap's start back down to 200.
        gapBottom = std::max(gapBottom, span.top);
    }
    consider(gapBottom, visible.top);
    return best;
}
