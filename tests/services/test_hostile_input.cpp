// Saves and configuration texts as a hostile server or a damaged disk would hand them over:
// nested far too deep, with huge arrays and objects, with counts out of range.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "rules/input/JsonReadRules.h"
#include "rules/save/Base64.h"
#include "rules/save/DictionaryJson.h"
#include "services/saving/DictionaryExtensions.h"
#include "services/saving/DictionaryJsonSerializer.h"
#include "services/saving/GameSavingLogic.h"
#include "support/LogWatch.h"

using namespace services;

namespace {

namespace DE = DictionaryExtensions;

std::string Nested(size_t depth, const std::string& open = "[", const std::string& close = "]") {
    std::string text;
    text.reserve(depth * (open.size() + close.size()));
    for (size_t i = 0; i < depth; ++i) text += open;
    for (size_t i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(HostileJson, NestingDeeperThanTheLimitIsRefusedWithoutAStackOverflow) {
    engine::Log::SetQuiet(true);
    const size_t limit = JsonReadRules::MAX_DEPTH;
    struct Case {
        std::string name;
        std::string text;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"arrays at the limit", "{\"a\":" + Nested(limit - 1) + "}", true},
        {"arrays one past the limit", "{\"a\":" + Nested(limit) + "}", false},
        {"objects at the limit", Nested(limit, "{\"k\":", "}").insert(limit * 5, "1"), true},
        {"a stored save fifty thousand deep", "{\"a\":" + Nested(50'000) + "}", false},
        {"a configuration sixty thousand deep", Nested(60'000, "{\"x\":", "}").insert(60'000 * 5, "0"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DictionaryJson::Read(c.text).has_value(), c.accepted);
        EXPECT_EQ(DictionaryJsonSerializer::DictionaryToJson(std::string_view(c.text)).has_value(), c.accepted);
        EXPECT_EQ(JsonReadRules::Parse(c.text).has_value(), c.accepted);
        // The game's load of the stored text: refused, not crashed, and the load action never runs.
        GameSavingLogic logic(nullptr, nullptr);
        bool ran = false;
        SaveDictionary copy;
        EXPECT_EQ(logic.TryLoadGame(Base64::Encode(c.text),
                                    [&](const SaveDictionary& data) {
                                        ran = true;
                                        copy = data;
                                        DE::TextForm(data);
                                    }),
                  c.accepted);
        EXPECT_EQ(ran, c.accepted);
    }
}

// Reading is linear in the number of entries (it used to be quadratic for arrays of objects); a
// save this size took minutes before.
TEST(HostileJson, HugeArraysAndObjectsReadWhole) {
    constexpr size_t ENTRIES = 200'000;
    std::string array = "{\"list\":[";
    std::string object = "{";
    for (size_t i = 0; i < ENTRIES; ++i) {
        if (i) {
            array += ',';
            object += ',';
        }
        array += "{\"t\":1,\"l\":2}";
        object += "\"k" + std::to_string(i) + "\":" + std::to_string(i);
    }
    array += "]}";
    object += "}";
    const auto list = DictionaryJson::Read(array);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->at("list").size(), ENTRIES);
    const auto keys = DictionaryJson::Read(object);
    ASSERT_TRUE(keys.has_value());
    EXPECT_EQ(keys->size(), ENTRIES);
    EXPECT_EQ(DE::GetInt(*keys, "k199999", -1), 199999);
}

TEST(HostileJson, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    // Past sixteen keys the reader finds repeats through an index; both ways agree.
    for (const size_t others : {size_t{1}, size_t{40}}) {
        std::string text = "{\"a\":1";
        for (size_t i = 0; i < others; ++i) text += ",\"k" + std::to_string(i) + "\":0";
        text += ",\"a\":3}";
        const auto read = DictionaryJson::Read(text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->size(), others + 1);
        EXPECT_EQ(read->begin().key(), "a");
        EXPECT_EQ(read->at("a"), 3);
    }
}

TEST(HostileJson, NumbersKeepTheDictionaryForms) {
    const auto read = DictionaryJson::Read(R"({"small":5,"big":18446744073709551615,"neg":-3,"f":2.5})");
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->at("small").is_number_integer() && !read->at("small").is_number_unsigned());
    EXPECT_TRUE(read->at("big").is_number_float());
    EXPECT_EQ(read->at("neg"), -3);
    EXPECT_EQ(read->at("f"), 2.5);
    // No infinities in JSON: a number too large for a double is a malformed text.
    EXPECT_FALSE(DictionaryJson::Read(R"({"huge":1e400})").has_value());
}

TEST(SavedCounts, NegativeCountsReadAsZeroAndAreLogged) {
    struct Case {
        std::string json;
        int32_t expected;
        bool logged;
    };
    const std::vector<Case> cases = {
        {R"({"n":-5})", 0, true}, {R"({"n":"-1"})", 0, true}, {R"({"n":-2147483648})", 0, true},
        {R"({"n":0})", 0, false}, {R"({"n":7})", 7, false},   {R"({})", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const testsupport::LogWatch log;
        EXPECT_EQ(DE::GetCount(*DictionaryJson::Read(c.json), "n", 3), c.expected);
        EXPECT_EQ(log.HasError("below 0"), c.logged);
    }
}

}  // namespace
