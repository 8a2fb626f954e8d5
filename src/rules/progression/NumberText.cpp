/*
 * Formats integers with std::to_chars, which ignores the locale.
 */
#include "rules/progression/NumberText.h"

#include <charconv>

namespace progression {

std::string IntText(int64_t value) {
    // The longest 64-bit value takes 20 characters, sign included.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

}  // namespace progression
