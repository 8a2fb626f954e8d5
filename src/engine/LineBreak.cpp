/*
 * Looks a code point up in one of two fixed tables by linear search; a character in neither table
 * may stand at either end of a line.
 */
#include "engine/LineBreak.h"

#include <algorithm>
#include <array>

namespace engine::linebreak {
namespace {
// The values are not in ascending order (0x2014 and 0x3005 come last), so a binary search would
// miss some. Change the size with the list: spare slots are zero and would make code point 0
// match.
constexpr std::array<uint32_t, 43> CLOSING = {
    ')',    ']',    '}',    ',',    '.',    '!',    '?',    ';',    ':',    '%',    0x2019, 0x201D, 0x2026, 0x2030,
    0x00BB, 0x3001, 0x3002, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301B, 0x301E, 0x30FB,
    0x30FC, 0xFF01, 0xFF05, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D, 0xFF60, 0xFF5E, 0x2014,
    0x3005};
constexpr std::array<uint32_t, 20> OPENING = {'(',    '[',    '{',    0x2018, 0x201C, 0x00AB, 0x3008,
                                              0x300A, 0x300C, 0x300E, 0x3010, 0x3014, 0x3016, 0x3018,
                                              0x301A, 0x301D, 0xFF08, 0xFF3B, 0xFF5B, 0xFF5F};
}  // namespace

bool ClosesLine(uint32_t codePoint) {
    return std::find(CLOSING.begin(), CLOSING.end(), codePoint) != CLOSING.end();
}

bool OpensLine(uint32_t codePoint) {
    return std::find(OPENING.begin(), OPENING.end(), codePoint) != OPENING.end();
}

}  // namespace engine::linebreak
