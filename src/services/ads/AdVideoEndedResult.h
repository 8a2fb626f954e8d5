/*
 * Gives the outcomes of a rewarded video fixed integer values and maps each to a constant name for
 * logs; a value outside the three gives "Unknown".
 */
#pragma once
// How a rewarded video ended.
#include <cstdint>
#include <string_view>

namespace services {

enum class VideoEndedResult : int32_t { Success = 0, Skipped = 1, Failed = 2 };

constexpr std::string_view VideoEndedResultName(VideoEndedResult result) {
    switch (result) {
        case VideoEndedResult::Success: return "Success";
        case VideoEndedResult::Skipped: return "Skipped";
        case VideoEndedResult::Failed: return "Failed";
    }
    return "Unknown";
}

}  // namespace services
