/*
 * Turns the search part of a page address into command-line style arguments. The query is cut at
 * '&', then at the first '=', and the pieces are decoded after that, so an encoded '&' or '='
 * stays inside its name or value. The decoded name is then looked up in two fixed lists, and an
 * unlisted name goes to the ignored list.
 */
#include "app/PageQuery.h"

#include <array>

namespace app {
namespace {

// Options that take a value, and the flag options; nothing else of the command line (files, sizes,
// headless drawing) means anything in a page.
constexpr std::array<std::string_view, 6> VALUE_OPTIONS = {"autoplay", "level", "daily", "scene", "tap", "seed"};
constexpr std::array<std::string_view, 2> FLAG_OPTIONS = {"dev-ads", "dev-store"};

// Returns -1 for a character that is no hex digit, which Decode tests before it combines two
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%2D" gives 2 * 16 + 13 = 45, a '-'. A broken or cut-off escape such as "100%" is copied as it
// stands.
std::string Decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

template <size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

}  // namespace

PageQueryArguments ArgumentsFromPageQuery(std::string_view query) {
    PageQueryArguments result;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        // Without the npos case, amp + 1 would wrap to 0 and the last part would be read again
        // without end.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (part.empty()) continue;
        const size_t eq = part.find('=');
        const std::string name = Decode(part.substr(0, eq));
        const bool hasValue = eq != std::string_view::npos;
        const std::string value = hasValue ? Decode(part.substr(eq + 1)) : std::string();
        if (Contains(FLAG_OPTIONS, name)) {
            // A flag with another value, such as "dev-ads=0", adds no argument and is not listed
            // as ignored either.
            if (value.empty() || value == "1" || value == "true") result.arguments.push_back("--" + name);
        } else if (name == "autoplay" && value.empty()) {
            result.arguments.push_back("--autoplay");  // the whole game
        } else if (Contains(VALUE_OPTIONS, name) && !value.empty()) {
            // One argument with its value attached: a value cannot become an option of its own.
            result.arguments.push_back("--" + name + "=" + value);
        } else {
            result.ignored.push_back(name);
        }
    }
    return result;
}

}  // namespace app
