/*
 * Checks the JSON form of save dictionaries in both directions: `DictionaryJson::Write` and `Read`
 * at the lower level, and `DictionaryJsonSerializer::DictionaryToJson` on top of them. The writer
 * cases compare exact text and then mostly read it back, so output and input have to agree. The
 * reader cases feed hand-written text and look at the stored type as well as the value. Bad data
 * surfaces differently by level: `Read` gives an empty optional and `Write` throws, while the
 * serializer turns a failed write into an empty string plus a logged error, which `LogWatch`
 * captures.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "rules/save/DictionaryJson.h"
#include "services/saving/DictionaryJsonSerializer.h"
#include "support/LogWatch.h"

using namespace services;

namespace {

using testsupport::LogWatch;

TEST(DictionaryJsonWriter, EscapesEverythingOutsidePrintableAscii) {
    struct Case {
        std::string text;
        std::string json;
    };
    // Strings with a zero byte need an explicit length, since construction from a plain literal
    // stops at the first zero: "nul\0" with length 4 keeps it. For the emoji, U+1F600 minus
    // 0x10000 is 0xF600; its upper ten bits 0x3D give d83d and its lower ten bits 0x200 give de00.
    const std::vector<Case> cases = {
        {"plain / text ~", R"("plain / text ~")"},
        {"q\"b\\", R"("q\"b\\")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001f\u007f")"},
        {std::string("nul\0", 4), R"("nul\u0000")"},
        {"é€", R"("\u00e9\u20ac")"},
        {"Ж", R"("\u0416")"},
        // Beyond the 16-bit range a character becomes its surrogate pair.
        {"😀", R"("\ud83d\ude00")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(DictionaryJson::Write(SaveDictionary(c.text)), c.json);
        const auto back = DictionaryJson::Read(c.json);
        // A fatal check, because the next line dereferences the optional.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->get<std::string>(), c.text);
    }
}

TEST(DictionaryJsonWriter, InsertionOrderAndNoWhiteSpace) {
    // The keys are deliberately out of alphabetical order: a sorting container would write alpha,
    // mid, zeta, and would put "a" before "z" inside "mid".
    SaveDictionary data;
    data["zeta"] = 1;
    data["alpha"] = SaveDictionary::array({1, "two", nullptr, true});
    data["mid"] = SaveDictionary::object();
    data["mid"]["z"] = false;
    data["mid"]["a"] = SaveDictionary::array();
    const std::string json = R"({"zeta":1,"alpha":[1,"two",null,true],"mid":{"z":false,"a":[]}})";
    EXPECT_EQ(DictionaryJson::Write(data), json);
    // Reading keeps the order too, so a load and a save give the same text.
    EXPECT_EQ(DictionaryJson::Write(DictionaryJson::Read(json).value()), json);
}

TEST(DictionaryJsonWriter, Numbers) {
    struct Case {
        SaveDictionary value;
        std::string json;
    };
    // The float 0.1f widened to double is no longer 0.1, so its text needs the extra digits to
    // read back as the same double.
    const std::vector<Case> cases = {
        {SaveDictionary(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {SaveDictionary(std::numeric_limits<int64_t>::max()), "9223372036854775807"},
        {SaveDictionary(0), "0"},
        {SaveDictionary(0.1), "0.1"},
        {SaveDictionary(-2.5), "-2.5"},
        // A whole double keeps its point, so it reads back as a double.
        {SaveDictionary(3.0), "3.0"},
        {SaveDictionary(static_cast<double>(0.1f)), "0.10000000149011612"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DictionaryJson::Write(c.value), c.json);
        const auto back = DictionaryJson::Read(c.json).value();
        EXPECT_EQ(back, c.value) << c.json;
        // The equality above can't tell 3 from 3.0, because the JSON library compares integers and
        // doubles by value. The stored type therefore needs its own check.
        EXPECT_EQ(back.is_number_float(), c.value.is_number_float()) << c.json;
    }
}

TEST(DictionaryJsonWriter, TextThatIsNotUtf8IsAWriterError) {
    // 0xFF can't occur in UTF-8. Further down, 0xC3 opens a two-byte character whose second byte
    // never comes. The writer itself throws; the serializer catches and logs.
    EXPECT_THROW(DictionaryJson::Write(SaveDictionary(std::string("\xff\xfe"))), SaveDictionary::exception);
    LogWatch log;
    SaveDictionary data;
    data["bad"] = std::string("a\xc3");
    EXPECT_EQ(DictionaryJsonSerializer::DictionaryToJson(data), "");
    const std::vector<std::string> errors = log.ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(errors[0].rfind("Exception. Message: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(". Stacktrace: "), std::string::npos);
}

TEST(DictionaryJsonReader, NumberTokens) {
    struct Case {
        std::string token;
        bool isDouble;
        double value;
    };
    // The largest values are not exact as doubles: 9223372036854775807.0 rounds to 2^63 and
    // 18446744073709551615.0 to 2^64. The value comparison thus proves the magnitude, and
    // `isDouble` tells an exact integer from a rounded one.
    const std::vector<Case> cases = {
        {"5", false, 5},
        {"-5", false, -5},
        {"9223372036854775807", false, 9223372036854775807.0},
        {"5.0", true, 5},
        {"-0.25", true, -0.25},
        // An exponent makes a double too: read as an integer it would be lost.
        {"1e5", true, 1e5},
        {"2E-3", true, 2e-3},
        // Whole numbers beyond the signed 64-bit range keep their magnitude as doubles.
        {"18446744073709551615", true, 18446744073709551615.0},
        {"-9223372036854775809", true, -9223372036854775809.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        const auto value = DictionaryJson::Read("[" + c.token + "]");
        ASSERT_TRUE(value.has_value());
        const SaveDictionary& number = (*value)[0];
        EXPECT_EQ(number.is_number_float(), c.isDouble);
        // The library's own parser stores non-negative integers as unsigned, so this holds the
        // reader to the signed form that dictionaries built in code use.
        EXPECT_FALSE(number.is_number_unsigned());
        EXPECT_EQ(number.get<double>(), c.value);
    }
}

TEST(DictionaryJsonReader, EscapesDuplicatesAndWhiteSpace) {
    const auto value = DictionaryJson::Read(" {\n\"a\" : \"\\u00E9\\ud83d\\ude00\\/\\n\" ,\t\"d\":1, \"d\":2} ");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ((*value)["a"].get<std::string>(), "é😀/\n");
    EXPECT_EQ((*value)["d"], 2);
    // Two entries, "a" and "d": the second "d" replaced the value of the first instead of adding
    // an entry.
    EXPECT_EQ(value->size(), 2u);
}

TEST(DictionaryJsonReader, MalformedTextReadsAsNothing) {
    // Among the less obvious cases are text after a complete value, a leading zero in 01, a high
    // surrogate with no low one after it, and a raw byte that isn't UTF-8.
    for (const std::string bad : {"", "   ", "{", "{\"a\":}", "{\"a\":1", "[1,2", "{\"a\":1} x", "{'a':1}",
                                  "{\"a\":01}", "{\"a\":tru}", "{\"a\":\"\\ud800\"}", "{\"a\":\"\xff\"}"}) {
        EXPECT_EQ(DictionaryJson::Read(bad), std::nullopt) << bad;
    }
}

TEST(DictionaryJsonSerializerTest, OnlyObjectsAreDictionaries) {
    LogWatch log;
    const auto object = DictionaryJsonSerializer::DictionaryToJson(std::string(R"({"a":[1],"b":"x"})"));
    ASSERT_TRUE(object.has_value());
    EXPECT_EQ(DictionaryJsonSerializer::DictionaryToJson(*object), R"({"a":[1],"b":"x"})");
    for (const char* notObject : {"[1,2]", "5", "\"text\"", "null", "{\"a\":", "garbage"}) {
        EXPECT_EQ(DictionaryJsonSerializer::DictionaryToJson(notObject), std::nullopt) << notObject;
    }
    // This has to come before the next two calls, which do log. Text that isn't a dictionary is an
    // expected answer, whereas writing an empty or null dictionary is an error.
    EXPECT_TRUE(log.NoErrors());
    EXPECT_EQ(DictionaryJsonSerializer::DictionaryToJson(SaveDictionary::object()), "");
    EXPECT_EQ(DictionaryJsonSerializer::DictionaryToJson(SaveDictionary()), "");
    EXPECT_EQ(log.ErrorLines(),
              (std::vector<std::string>{"dictionary is null or empty", "dictionary is null or empty"}));
}

}  // namespace
