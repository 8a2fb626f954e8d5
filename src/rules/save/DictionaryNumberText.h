#pragma once
// Invariant number text for the save dictionary and the protected values: "." as decimal
// point, no grouping on output, a leading "-". Never touches the C locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NumberText {

// Shortest "general" text with at most significantDigits digits; exponent form ("1E+20") for
// very large or very small magnitudes, "NaN", "Infinity", "-Infinity" for the special values.
std::string FormatGeneral(double value, int significantDigits);
std::string FormatGeneral(float value, int significantDigits);
std::string FormatInteger(int64_t value);

// Integer style: optional surrounding white space, optional leading sign, decimal digits.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

// Permissive style: surrounding white space, a sign before or after the digits, parentheses for
// negatives, "," grouping in the whole part, decimal point, exponent, and the special words.
// A magnitude outside the type's range fails rather than turning into infinity or zero.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// "true" / "false" in any letter case, surrounding white space allowed.
std::optional<bool> ParseBoolWord(std::string_view text);

}  // namespace NumberText
