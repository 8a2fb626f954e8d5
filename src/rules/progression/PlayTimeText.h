#pragma once
// Time played as the statistics panel shows it: "1d 1h 1m", "1h 2m" or "0m" (seconds dropped).
// Pure rules: no engine header.
#include <cstdint>
#include <string>

namespace panels {

// The words of the units, each with "{0}" where the number goes ("{0} min", "{0}分钟").
struct TimeUnitTexts {
    std::string days = "{0}d";
    std::string hours = "{0}h";
    std::string minutes = "{0}m";
};

std::string TimePlayedText(int64_t totalSeconds, const TimeUnitTexts& units = {});

}  // namespace panels
