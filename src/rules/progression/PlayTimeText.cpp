/*
 * Splits a number of seconds into days, hours and minutes and joins them from the largest nonzero
 * unit down, worded by the caller's texts.
 */
#include "rules/progression/PlayTimeText.h"

#include <algorithm>

#include "rules/progression/NumberText.h"

namespace panels {

namespace {
std::string Unit(const std::string& text, int64_t value) {
    std::string out = text;
    // Only the first "{0}" is replaced. A text without one gets the number in front: "min" with 5
    // gives "5min".
    if (const size_t at = out.find("{0}"); at != std::string::npos)
        out.replace(at, 3, progression::IntText(value));
    else
        out = progression::IntText(value) + out;
    return out;
}
}  // namespace

std::string TimePlayedText(int64_t totalSeconds, const TimeUnitTexts& units) {
    const int64_t seconds = std::max<int64_t>(0, totalSeconds);
    const int64_t days = seconds / 86400;
    const int64_t hours = seconds % 86400 / 3600;
    const int64_t minutes = seconds % 3600 / 60;
    // Smaller units stay even at 0: 86460 seconds gives "1d 0h 1m".
    if (days >= 1) return Unit(units.days, days) + " " + Unit(units.hours, hours) + " " + Unit(units.minutes, minutes);
    if (hours >= 1) return Unit(units.hours, hours) + " " + Unit(units.minutes, minutes);
    return Unit(units.minutes, minutes);
}

}  // namespace panels
