#pragma once
// The first (or last) code point of a line of UTF-8, for the line-breaking checks.
#include <cstddef>
#include <cstdint>
#include <string>

inline uint32_t FirstCodePoint(const std::string& s, bool last = false) {
    if (s.empty()) return 0;
    size_t i = 0;
    if (last) {
        i = s.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    }
    const auto c = static_cast<unsigned char>(s[i]);
    const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}
