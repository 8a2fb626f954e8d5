#pragma once
// Small display helpers.
#include <cstdint>
#include <string>

namespace services::Misc {

// A countdown: "25:01:01" from an hour on, "02:05" from a minute on, "05" below a minute.
// Each part has at least two digits; hours may have more.
std::string SecondsToString(int32_t seconds);

}  // namespace services::Misc
