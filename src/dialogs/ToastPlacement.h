#pragma once
// Where a toast may stand upright on the screen: a horizontal band that covers nothing the player must read or
// press. Heights run bottom to top (y up), in one set of units.
#include <optional>
#include <vector>

struct VerticalSpan {
    float bottom = 0;
    float top = 0;
};

// The centre height nearest preferred at which a toast of the given height, with margin clear above and below,
// stays inside visible and off every covered span; none when no free band holds it.
std::optional<float> PlaceInFreeBand(float preferred, float height, float margin, VerticalSpan visible,
                                     std::vector<VerticalSpan> covered);
