#pragma once
// Where a wrapped line may not break: the usual rule of CJK type, which also holds for Latin marks. A line never
// starts with closing punctuation (，。！？ ）」》 …) nor ends with opening punctuation (（「《 …); a word joiner
// (U+2060, not drawn) keeps the characters on either side of it together.
#include <cstdint>

namespace engine::linebreak {

inline constexpr uint32_t WORD_JOINER = 0x2060;

// The character may not start a line: it stays with the one before.
bool ClosesLine(uint32_t codePoint);
// The character may not end a line: it stays with the one after.
bool OpensLine(uint32_t codePoint);

}  // namespace engine::linebreak
