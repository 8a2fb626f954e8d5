/*
 * Pins down how DictionaryExtensions reads values from a save dictionary and writes them back. The
 * table tests share one scheme: a JSON fragment goes under the key k, the getter is called, and
 * both its result and the exact error log are compared. The setter tests check which values are
 * left out, what form the others take in JSON and what reading them back gives. A fresh LogWatch
 * for each table case keeps its errors out of the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "rules/save/DictionaryJson.h"
#include "services/saving/DictionaryExtensions.h"
#include "support/LogWatch.h"

using namespace services;

namespace {

namespace DE = DictionaryExtensions;

using testsupport::LogWatch;

// {"k": <valueJson>}, or an empty dictionary when valueJson is empty.
SaveDictionary WithKey(const std::string& valueJson) {
    // The fragment is pasted in as raw JSON, so a bare 3 becomes a number, while a 3 with its own
    // quotes becomes a string.
    auto parsed = DictionaryJson::Read(valueJson.empty() ? "{}" : "{\"k\":" + valueJson + "}");
    // A fatal check cannot be used in a function that returns a value, so a bad fragment marks the
    // test as failed and an empty object is returned.
    EXPECT_TRUE(parsed.has_value()) << valueJson;
    return parsed.value_or(SaveDictionary::object());
}

void ExpectLog(const LogWatch& log, const std::string& expected) {
    if (expected.empty()) {
        EXPECT_TRUE(log.NoErrors()) << log.ErrorText();
    } else {
        // Compares the whole error text, so an extra line fails the case just as a missing one
        // does.
        EXPECT_EQ(log.ErrorText(), expected + "\n");
    }
}

template <typename T>
struct GetterCase {
    std::string valueJson;  // empty: key missing
    // In the scalar tables this differs from the expected value whenever the stored value is
    // readable, so a silent fall back to the default would show.
    T defaultValue;
    T expected;
    std::string log;  // the exact error line, empty for none
};

const std::string NULL_LOG = "Value of key k. is null";
// The value appears in the text form that GetString gives: a JSON true is logged as True and 1e30
// as 1E+30.
std::string TryParseLog(const std::string& value) { return "TryParse return false for key k. Value is " + value; }

// Fractions are cut toward zero and logged, yet the parsed value is still used: 7.9 gives 7 and
// -7.9 gives -7. A whole value such as 3.0 passes without a log line. Text that is not a number
// gives the default.
TEST(DictionaryGetters, GetInt) {
    const std::vector<GetterCase<int32_t>> cases = {
        {"", 5, 5, ""},
        {"null", 5, 5, NULL_LOG},
        {"3", 0, 3, ""},
        {"\"3\"", 0, 3, ""},
        {"\" -3 \"", 0, -3, ""},
        {"3.0", 0, 3, ""},
        {"\"7.9\"", 0, 7, "Int value was parsed as float for key k. Value is 7.9"},
        {"-7.9", 0, -7, "Int value was parsed as float for key k. Value is -7.9"},
        {"\"1,000\"", 0, 1000, "Int value was parsed as float for key k. Value is 1,000"},
        {"\"abc\"", 9, 9, TryParseLog("abc")},
        {"true", 9, 9, TryParseLog("True")},
        {"2147483647", 0, 2147483647, ""},
        {"-2147483648", 0, std::numeric_limits<int32_t>::min(), ""},
        // Beyond the 32-bit range there is no integer to truncate to.
        {"3000000000", 9, 9, TryParseLog("3000000000")},
        {"1e30", 9, 9, TryParseLog("1E+30")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.valueJson);
        LogWatch log;
        EXPECT_EQ(DE::GetInt(WithKey(c.valueJson), "k", c.defaultValue), c.expected);
        ExpectLog(log, c.log);
    }
}

// Among numbers only one counts as true, so 2 and -1 read as false, unlike a C++ conversion. The
// words are matched without regard to case or outer spaces; other text gives the default and an
// error line.
TEST(DictionaryGetters, GetBool) {
    const std::vector<GetterCase<bool>> cases = {
        {"", true, true, ""},      {"null", true, true, NULL_LOG}, {"1", false, true, ""},
        {"0", true, false, ""},    {"2", true, false, ""},         {"-1", true, false, ""},
        {"1.0", false, true, ""},  {"\"True\"", false, true, ""},  {"\" fAlSe \"", true, false, ""},
        {"true", false, true, ""}, {"false", true, false, ""},     {"\"yes\"", true, true, TryParseLog("yes")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.valueJson);
        LogWatch log;
        EXPECT_EQ(DE::GetBool(WithKey(c.valueJson), "k", c.defaultValue), c.expected);
        ExpectLog(log, c.log);
    }
}

// One table serves both getters, as they must accept the same text. Parentheses and a trailing
// minus both mean negative, so (5) and 5- give -5, and a comma between digits is skipped. A
// leading comma, a second point or a doubled sign is refused.
TEST(DictionaryGetters, GetFloatAndGetDoubleAcceptThePermissiveForms) {
    const std::vector<GetterCase<double>> cases = {
        {"", 1.5, 1.5, ""},
        {"null", 1.5, 1.5, NULL_LOG},
        {"\"12.25\"", 0, 12.25, ""},
        {"12", 0, 12, ""},
        {"0.1", 0, 0.1, ""},
        {"\" (5) \"", 0, -5, ""},
        {"\"5-\"", 0, -5, ""},
        {"\"+5\"", 0, 5, ""},
        {"\"1,234.5\"", 0, 1234.5, ""},
        {"\"1.5e3\"", 0, 1500, ""},
        {"\".5\"", 0, 0.5, ""},
        {"\"abc\"", 2, 2, TryParseLog("abc")},
        {"\"\"", 2, 2, TryParseLog("")},
        {"\"1.2.3\"", 2, 2, TryParseLog("1.2.3")},
        {"\"--5\"", 2, 2, TryParseLog("--5")},
        {"\",5\"", 2, 2, TryParseLog(",5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.valueJson);
        {
            LogWatch log;
            EXPECT_EQ(DE::GetDouble(WithKey(c.valueJson), "k", c.defaultValue), c.expected);
            ExpectLog(log, c.log);
        }
        {
            LogWatch log;
            // The expected value is narrowed as well, because 0.1 as a float does not equal 0.1 as
            // a double.
            EXPECT_EQ(DE::GetFloat(WithKey(c.valueJson), "k", static_cast<float>(c.defaultValue)),
                      static_cast<float>(c.expected));
            ExpectLog(log, c.log);
        }
    }
}

// Unlike in GetInt, a fraction is refused and not cut: 2.5 gives the default. The extremes must
// come through exactly, which rules out a detour through double, where 9223372036854775807 would
// round up to one past the range.
TEST(DictionaryGetters, GetLong) {
    const std::vector<GetterCase<int64_t>> cases = {
        {"", 4, 4, ""},
        {"9223372036854775807", 0, std::numeric_limits<int64_t>::max(), ""},
        {"\"-9223372036854775808\"", 0, std::numeric_limits<int64_t>::min(), ""},
        {"3.0", 0, 3, ""},
        {"2.5", 4, 4, TryParseLog("2.5")},
        {"\"9223372036854775808\"", 4, 4, TryParseLog("9223372036854775808")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.valueJson);
        LogWatch log;
        EXPECT_EQ(DE::GetLong(WithKey(c.valueJson), "k", c.defaultValue), c.expected);
        ExpectLog(log, c.log);
    }
}

// Numbers keep at most 15 significant digits, a whole value loses its fraction part, and lists and
// objects come back as compact JSON.
TEST(DictionaryGetters, GetStringGivesTheTextForm) {
    const std::vector<GetterCase<std::string>> cases = {
        {"", "def", "def", ""},
        {"null", "def", "def", NULL_LOG},
        {"\"x y\"", "", "x y", ""},
        {"12", "", "12", ""},
        {"-2.5", "", "-2.5", ""},
        {"3.0", "", "3", ""},
        {"0.333333333333333333", "", "0.333333333333333", ""},
        {"1e20", "", "1E+20", ""},
        {"true", "", "True", ""},
        {"[1,{\"a\":2}]", "", "[1,{\"a\":2}]", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.valueJson);
        LogWatch log;
        EXPECT_EQ(DE::GetString(WithKey(c.valueJson), "k", c.defaultValue), c.expected);
        ExpectLog(log, c.log);
    }
}

// There is no default to pass: a missing key, a null or a value that is not a list gives an empty
// array. Elements are rounded where GetInt would cut, so 2.6 gives 3. Inside a list, null becomes
// 0 without a log line.
TEST(DictionaryGetters, GetIntArrayConvertsReaderLists) {
    const std::vector<GetterCase<std::vector<int32_t>>> cases = {
        {"", {}, {}, ""},
        {"null", {}, {}, NULL_LOG},
        {"5", {}, {}, ""},
        {"{\"a\":1}", {}, {}, ""},
        {"[]", {}, {}, ""},
        {"[1,2,3]", {}, {1, 2, 3}, ""},
        // Fractions round half to even.
        {"[1.5,2.5,-0.5,-1.5,2.6]", {}, {2, 2, 0, -2, 3}, ""},
        {"[\"4\",\" -4 \",true,false,null]", {}, {4, -4, 1, 0, 0}, ""},
        {"[2147483647,-2147483648]", {}, {2147483647, std::numeric_limits<int32_t>::min()}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.valueJson);
        LogWatch log;
        EXPECT_EQ(DE::GetIntArray(WithKey(c.valueJson), "k"), c.expected);
        ExpectLog(log, c.log);
    }
}

// One bad element throws for the whole array, so a caller never receives a partly converted list.
// The text "2.5" is refused even though the number 2.5 is rounded to 2.
TEST(DictionaryGetters, GetIntArrayStopsTheLoadOnAnUnconvertibleElement) {
    for (const std::string bad : {"[1,\"abc\"]", "[3000000000]", "[\"2.5\"]", "[[1]]", "[{\"a\":1}]", "[1e30]"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(DE::GetIntArray(WithKey(bad), "k"), DE::ConversionError);
    }
}

TEST(DictionaryGetters, NestedDictionaries) {
    LogWatch log;
    // Kept in a named variable, because GetDictionary hands back a pointer and not a copy.
    const SaveDictionary data = WithKey(R"({"level":4,"inner":{"x":"1"}})");
    const SaveDictionary* player = DE::GetDictionary(data, "k");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(DE::GetInt(player, "level", 1), 4);
    EXPECT_EQ(DE::GetInt(DE::GetDictionary(player, "inner"), "x", 0), 1);
    // A missing nested dictionary reads every value as its default.
    const SaveDictionary* missing = DE::GetDictionary(data, "none");
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(DE::GetInt(missing, "level", 1), 1);
    // A value of another kind gives null silently, while a stored null, tried below, also writes
    // an error line.
    EXPECT_EQ(DE::GetDictionary(player, "level"), nullptr);
    EXPECT_TRUE(log.NoErrors()) << log.ErrorText();

    const SaveDictionary holdsNull = WithKey("null");
    EXPECT_EQ(DE::GetDictionary(holdsNull, "k"), nullptr);
    EXPECT_EQ(log.ErrorText(), NULL_LOG + "\n");
}

// A missing or null value gives the fallback, but a value of the wrong kind gives nullopt, so the
// caller can tell the two apart. Nothing is converted: the text "5" is no int64_t here, though
// GetLong does read numbers from text.
TEST(DictionaryGetters, GetCustomTellsMissingFromWrongKind) {
    const SaveList fallback = {SaveDictionary(7)};
    const SaveList list = {SaveDictionary(1), SaveDictionary::parse(R"({"a":2})")};
    EXPECT_EQ(DE::GetCustom<SaveList>(WithKey(""), "k", fallback), fallback);
    EXPECT_EQ(DE::GetCustom<SaveList>(WithKey("null"), "k", fallback), fallback);
    EXPECT_EQ(DE::GetCustom<SaveList>(WithKey(R"([1,{"a":2}])"), "k", fallback), list);
    EXPECT_EQ(DE::GetCustom<SaveList>(WithKey(R"({"a":2})"), "k", fallback), std::nullopt);
    EXPECT_EQ(DE::GetCustom<int64_t>(WithKey("5"), "k", 0), 5);
    EXPECT_EQ(DE::GetCustom<int64_t>(WithKey("\"5\""), "k", 0), std::nullopt);
}

// The last argument turns on leaving out defaults. Writer and reader must then agree on the
// default: with 3 left out, reading with default 3 gives 3, but reading with default 0 would give
// 0.
TEST(DictionarySetters, ValueEqualToDefaultIsLeftOut) {
    SaveDictionary data = SaveDictionary::object();
    DE::SetInt(data, "hints", 3, 3, true);
    DE::SetBool(data, "flag", false, false, true);
    DE::SetDouble(data, "time", 0.0, 0.0, true);
    DE::SetString(data, "name", "", "", true);
    // Takes no such flag; an empty nested dictionary is left out regardless.
    DE::SetDictionary(data, "player", SaveDictionary::object());
    EXPECT_TRUE(data.empty()) << data.dump();
    EXPECT_EQ(DE::GetInt(data, "hints", 3), 3);
    EXPECT_EQ(DE::GetDictionary(data, "player"), nullptr);

    // Without the optimisation the default is written.
    DE::SetInt(data, "hints", 3, 3, false);
    EXPECT_EQ(DictionaryJson::Write(data), R"({"hints":3})");
    // With it, an equal value leaves an earlier entry as it was.
    DE::SetInt(data, "hints", 0, 0, false);
    // The entry still reads 0 after this call, so putting an existing key back to its default
    // needs the flag off.
    DE::SetInt(data, "hints", 3, 3, true);
    EXPECT_EQ(DictionaryJson::Write(data), R"({"hints":0})");
}

// Ints stay JSON numbers, bools become 1 or 0, and doubles are stored as text.
TEST(DictionarySetters, StoredFormsAndTheirJson) {
    SaveDictionary data;  // null until the first write
    DE::SetInt(data, "i", -5, 0, true);
    DE::SetBool(data, "b", true, false, true);
    // The default is true here, which makes false the value that has to be written.
    DE::SetBool(data, "nb", false, true, true);
    DE::SetDouble(data, "d", 12.25, 0, true);
    DE::SetDouble(data, "third", 1.0 / 3.0, 0, true);
    DE::SetDouble(data, "big", 1e20, 0, true);
    DE::SetString(data, "s", "hi", "", true);
    SaveDictionary nested;
    DE::SetInt(nested, "x", 1, 0, true);
    DE::SetDictionary(data, "n", nested);
    // Rewriting a key keeps its place.
    DE::SetInt(data, "i", 6, 0, true);
    const std::string json = DictionaryJson::Write(data);
    EXPECT_EQ(json,
              R"({"i":6,"b":1,"nb":0,"d":"12.25","third":"0.333333333333333","big":"1E+20","s":"hi","n":{"x":1}})");

    const SaveDictionary back = DictionaryJson::Read(json).value();
    EXPECT_EQ(DE::GetDouble(back, "d", 0), 12.25);
    // Only 15 digits were stored, so the result is that decimal and not the exact double that went
    // in.
    EXPECT_EQ(DE::GetDouble(back, "third", 0), 0.333333333333333);
    EXPECT_EQ(DE::GetDouble(back, "big", 0), 1e20);
    EXPECT_TRUE(DE::GetBool(back, "b", false));
    EXPECT_FALSE(DE::GetBool(back, "nb", true));
}

// The smallest positive float is about 1.4e-45. 1e-46 lies below it and counts as equal to the
// default 0, so it is left out; 1e-44 lies above it and is stored.
TEST(DictionarySetters, DoublesDifferingBelowTheSmallestFloatCountAsEqual) {
    SaveDictionary data = SaveDictionary::object();
    DE::SetDouble(data, "same", 1e-46, 0, true);
    EXPECT_FALSE(data.contains("same"));
    DE::SetDouble(data, "differs", 1e-44, 0, true);
    EXPECT_EQ(DE::GetDouble(data, "differs", 0), 1e-44);
}

// An array is left as it is and an error is logged, in contrast to a null dictionary, which
// becomes an object on its first write.
TEST(DictionarySetters, WritingIntoANonObjectChangesNothing) {
    LogWatch log;
    SaveDictionary list = SaveDictionary::array({1});
    DE::SetInt(list, "k", 5, 0, true);
    EXPECT_EQ(list, SaveDictionary::array({1}));
    EXPECT_FALSE(log.NoErrors());
}

}  // namespace
