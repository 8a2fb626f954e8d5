#pragma once
// Time played as the statistics panel shows it: "1d 1h 1m", "1h 2m" or "0m" (seconds dropped).
// Pure rules: no engine header.
#include <cstdint>
#include <string>

namespace panels {

std::string TimePlayedText(int64_t totalSeconds);

}  // namespace panels
