/*
 * Converts numbers and truth words to and from text with to_chars and from_chars, which ignore the
 * locale. Integers are trimmed and handed to from_chars almost as they are. Floating-point text
 * first passes through NormalisePermissive, which checks the whole syntax and rewrites it, and
 * ParseFloatingImpl then reads the result. A parser succeeds only when the whole trimmed text has
 * been used, and gives nothing otherwise.
 */
#include "rules/save/DictionaryNumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace NumberText {
namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Folds the letters A to Z only; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

template <typename T>
std::string FormatGeneralImpl(T value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    std::array<char, 64> buffer{};
    // The precision counts significant digits, not decimals: 1234567 with 3 digits becomes
    // "1.23e+06", and the loop below turns the "e" into "E".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general,
                                      significantDigits);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

template <typename T>
std::optional<T> ParseIntegerImpl(std::string_view text) {
    text = Trim(text);
    // from_chars takes a leading "-" but no "+", so the plus is removed here. The check after it
    // stops "+-5" from being read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value outside T sets ec, so "2147483648" fails as int32_t; a stopped ptr catches trailing
    // characters, as in "12x".
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Rewrites the permissive forms into the plain form from_chars reads: [-]digits[.digits][e[-]digits].
std::optional<std::string> NormalisePermissive(std::string_view text, bool& isNaN, bool& isInfinity) {
    // For the special words the result holds just the sign, "-" or nothing, and one of the flags
    // tells the caller which word it was.
    isNaN = isInfinity = false;
    text = Trim(text);
    bool negative = false;
    // The branches exclude each other, so one sign form is accepted: "(5)" and "5-" both give
    // "-5", while "(-5)" and "-5-" fail further down because the second sign is not a digit. Space
    // inside the parentheses is not trimmed, so "( 5 )" fails too.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = text.substr(1, text.size() - 2);
    } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    } else if (!text.empty() && (text.back() == '+' || text.back() == '-')) {
        negative = text.back() == '-';
        text.remove_suffix(1);
    }
    std::string plain = negative ? "-" : "";
    if (EqualsIgnoreCase(text, "NaN")) {
        isNaN = true;
        return plain;
    }
    if (EqualsIgnoreCase(text, "Infinity")) {
        isInfinity = true;
        return plain;
    }
    size_t i = 0;
    size_t mantissaDigits = 0;
    // Commas are dropped once a digit has been seen, and group lengths are not checked: "1,234"
    // gives "1234" and "1,2" gives "12". A leading comma ends the loop at once.
    while (i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && mantissaDigits > 0))) {
        if (text[i] != ',') {
            plain += text[i];
            ++mantissaDigits;
        }
        ++i;
    }
    // Digits are needed on one side of the point at least: ".5" and "5." pass, "." alone does not.
    if (i < text.size() && text[i] == '.') {
        plain += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            plain += text[i++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            // Only a minus is copied, so "1E+3" becomes "1e3".
            if (text[i] == '-') plain += '-';
            ++i;
        }
        size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            plain += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) return std::nullopt;
    }
    // Anything left over spoils the text, such as a second point, a comma among the decimals or a
    // space between digits.
    if (i != text.size()) return std::nullopt;
    return plain;
}

template <typename T>
std::optional<T> ParseFloatingImpl(std::string_view text) {
    bool isNaN = false;
    bool isInfinity = false;
    const auto plain = NormalisePermissive(text, isNaN, isInfinity);
    if (!plain) return std::nullopt;
    // The sign is read back from the normalised text, which also works for infinity, where that
    // text is nothing but the sign. NaN ignores it.
    const bool negative = !plain->empty() && plain->front() == '-';
    if (isNaN) return std::numeric_limits<T>::quiet_NaN();
    if (isInfinity) return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    T value{};
    const auto result =
        std::from_chars(plain->data(), plain->data() + plain->size(), value, std::chars_format::general);
    // The syntax is already checked, so this mainly catches range: "1e400" is too large for a
    // double and gives nothing.
    if (result.ec != std::errc() || result.ptr != plain->data() + plain->size()) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatGeneral(double value, int significantDigits) { return FormatGeneralImpl(value, significantDigits); }
std::string FormatGeneral(float value, int significantDigits) { return FormatGeneralImpl(value, significantDigits); }

std::string FormatInteger(int64_t value) {
    // The longest value, the smallest int64_t, takes 20 characters with its sign, so 24 are
    // enough.
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::optional<int32_t> ParseInt32(std::string_view text) { return ParseIntegerImpl<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseIntegerImpl<int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseFloatingImpl<double>(text); }
// Parsed straight into a float, so the float range applies: "1e39" fails here but passes
// ParseDouble.
std::optional<float> ParseFloat(std::string_view text) { return ParseFloatingImpl<float>(text); }

// Takes just the two words; "1" or "yes" gives nothing.
std::optional<bool> ParseBoolWord(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace NumberText
