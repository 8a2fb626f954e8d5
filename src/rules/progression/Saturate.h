#pragma once
// Counter arithmetic that stops at the ends of the 32-bit range instead of wrapping.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace progression {

inline int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

inline int32_t AddSaturating(int32_t value, int64_t adding) { return Saturate(static_cast<int64_t>(value) + adding); }

}  // namespace progression
