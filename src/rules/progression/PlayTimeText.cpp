/*
 * Splits seconds into days, hours and minutes and leaves out leading units that are zero.
 */
#include "rules/progression/PlayTimeText.h"

#include <algorithm>

#include "rules/progression/NumberText.h"

namespace panels {

std::string TimePlayedText(int64_t totalSeconds) {
    // A negative total reads as "0m".
    const int64_t seconds = std::max<int64_t>(0, totalSeconds);
    const int64_t days = seconds / 86400;
    // Each remainder strips the larger units: 90061 seconds give 1 day, 1 hour and 1 minute.
    const int64_t hours = seconds % 86400 / 3600;
    const int64_t minutes = seconds % 3600 / 60;
    using progression::IntText;
    if (days >= 1) return IntText(days) + "d " + IntText(hours) + "h " + IntText(minutes) + "m";
    if (hours >= 1) return IntText(hours) + "h " + IntText(minutes) + "m";
    return IntText(minutes) + "m";
}

}  // namespace panels
