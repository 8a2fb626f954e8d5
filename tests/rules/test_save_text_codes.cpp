// The save's text codes: strict Base64, and the scrambled form protected values are stored in.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/save/B64X.h"
#include "rules/save/Base64.h"

namespace {

TEST(Base64Text, StrictDecoding) {
    struct Case {
        std::string text;
        std::optional<std::string> bytes;
    };
    // An empty text decodes to empty bytes, which differs from nullopt, a refusal. Whitespace is
    // dropped before the groups of four are formed; missing padding, characters after padding and
    // letters outside the standard alphabet are refused.
    const std::vector<Case> cases = {
        {"", ""},
        {"QQ==", "A"},
        {"QUI=", "AB"},
        {"QUJD", "ABC"},
        {" QU\r\nJD ", "ABC"},
        {"QUJDRA==", "ABCD"},
        {"QQ", std::nullopt},
        {"QQ=", std::nullopt},
        {"Q===", std::nullopt},
        {"QQ==QQ==", std::nullopt},
        {"QU=D", std::nullopt},
        {"QUJ-", std::nullopt},
        {"Ã©Ã©", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Base64::Decode(c.text), c.bytes) << c.text;
    // Covers zero and the high bytes too; 256 is 3 * 85 + 1, so the last group needs padding.
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(B64XText, ScramblesTheUtf8BytesWithTheRepeatingKey) {
    const std::vector<uint8_t> key = {0x01, 0x02};
    // "abc" ^ 01 02 01 = "`a" + 'b' -> 0x60 0x60 0x62
    EXPECT_EQ(B64X::Encode("abc", key), Base64::Encode(std::string("\x60\x60\x62")));
    EXPECT_EQ(B64X::Decode(B64X::Encode("Жж-123", key), key), "Жж-123");
    // An empty stored text reads as the string "0", whereas one that is not valid Base64 gives
    // nullopt.
    EXPECT_EQ(B64X::Decode("", key), "0");
    EXPECT_EQ(B64X::Decode("a", key), std::nullopt);
}

}  // namespace
