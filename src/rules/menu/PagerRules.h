#pragma once
// Page choice of the stage pager: where each page sits in the normalized scroll range, and which page a drag
// comes to rest on. Pure rules: no engine header.
#include <span>
#include <vector>

namespace pager {

// A drag of this many seconds or less is a fast swipe.
inline constexpr double FAST_SWIPE_SECONDS = 0.15;

// One normalized position per page, evenly spread over 0..1 (a single page sits at 0).
std::vector<float> InitPoints(int pages);
int ClampPage(int page, int pages);
// A slow drag rests on the page closest to the position (the first on ties).
int FindNearestSlowSwipe(std::span<const float> points, float position);
// A fast swipe goes on from the current page in its direction (+1 towards later pages) to the first page past
// the position; a position still within a fifth of a step of a nearby page rests there.
int FindNearestFastSwipe(std::span<const float> points, int currentPage, int direction, float position);
// Direction of a fast swipe from the content's horizontal velocity: moving right goes back.
inline int SwipeDirection(float velocity) { return velocity > 0 ? -1 : 1; }

}  // namespace pager
