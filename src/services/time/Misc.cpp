#include "services/time/Misc.h"

#include <charconv>
#include <cstdlib>

namespace services {

namespace Misc {
namespace {

// Like a "D2" format: at least two digits, the sign in front.
void AppendTwoDigits(std::string& out, int64_t value) {
    if (value < 0) out += '-';
    const int64_t magnitude = value < 0 ? -value : value;
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, magnitude);
    (void)ec;
    if (end - digits < 2) out += '0';
    out.append(digits, end);
}

}  // namespace

std::string SecondsToString(int32_t seconds) {
    // 64-bit so that the magnitude of the smallest int is representable.
    const int64_t s = seconds;
    std::string out;
    if (std::llabs(s) >= 3600) {
        AppendTwoDigits(out, s / 3600);
        out += ':';
        AppendTwoDigits(out, (s % 3600) / 60);
        out += ':';
        AppendTwoDigits(out, (s % 3600) % 60);
    } else if (s > -60 && s < 60) {
        AppendTwoDigits(out, s);
    } else {
        AppendTwoDigits(out, s / 60);
        out += ':';
        AppendTwoDigits(out, s % 60);
    }
    return out;
}

}  // namespace Misc

}  // namespace services
