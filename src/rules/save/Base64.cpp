/*
 * Converts bytes to Base64 text and back, without using the locale. Encoding packs three bytes
 * into a 24-bit group and cuts it into four 6-bit indexes into ALPHABET. Decoding looks each
 * character up in DECODE_TABLE, built at compile time from the same alphabet, and refills such
 * groups. The negative table codes mark characters that carry no bits.
 */
#include "rules/save/Base64.h"

#include <array>

namespace Base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t INVALID = -1;
constexpr int8_t PADDING = -2;
constexpr int8_t SPACE = -3;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    // Zero is the valid code of 'A', so each entry has to start as INVALID before the known
    // characters are filled in.
    for (auto& entry : table) entry = INVALID;
    for (size_t i = 0; i < ALPHABET.size(); ++i) table[static_cast<uint8_t>(ALPHABET[i])] = static_cast<int8_t>(i);
    table['='] = PADDING;
    for (char c : {' ', '\t', '\r', '\n'}) table[static_cast<uint8_t>(c)] = SPACE;
    return table;
}
constexpr auto DECODE_TABLE = MakeDecodeTable();

}  // namespace

std::string Encode(std::span<const uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += ALPHABET[(group >> 18) & 63];
        text += ALPHABET[(group >> 12) & 63];
        text += ALPHABET[(group >> 6) & 63];
        text += ALPHABET[group & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left; the missing ones count as zero bits and "=" fills their
        // places. "Ma" gives "TWE=", a single byte gives two characters and "==".
        uint32_t group = uint32_t{bytes[i]} << 16;
        if (rest == 2) group |= uint32_t{bytes[i + 1]} << 8;
        text += ALPHABET[(group >> 18) & 63];
        text += ALPHABET[(group >> 12) & 63];
        text += rest == 2 ? ALPHABET[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::string Encode(std::string_view bytes) {
    return Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::string> Decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    int groupSize = 0;  // sextets in the current group, padding included
    int padding = 0;
    for (const char c : text) {
        // The cast to unsigned keeps characters above 127 from becoming a negative index.
        const int8_t code = DECODE_TABLE[static_cast<uint8_t>(c)];
        if (code == SPACE) continue;
        if (code == INVALID) return std::nullopt;
        if (code == PADDING) {
            // "=" may only fill the last one or two places of the final group.
            if (groupSize < 2) return std::nullopt;
            ++padding;
        } else {
            // A character after "=" is refused, so "TW=E" fails.
            if (padding > 0) return std::nullopt;
            // The first sextet lands at bit 18, then 12, 6 and 0; padding adds nothing and leaves
            // its bits zero.
            group |= static_cast<uint32_t>(code) << (18 - 6 * groupSize);
        }
        if (++groupSize == 4) {
            bytes += static_cast<char>((group >> 16) & 0xff);
            if (padding < 2) bytes += static_cast<char>((group >> 8) & 0xff);
            if (padding < 1) bytes += static_cast<char>(group & 0xff);
            group = 0;
            groupSize = 0;
            if (padding > 0) padding = 3;  // nothing may follow a padded group
        }
    }
    // The text ended inside a group, for example after "TWE" without its "=".
    if (groupSize != 0) return std::nullopt;
    return bytes;
}

}  // namespace Base64
