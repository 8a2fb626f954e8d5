/*
 * Checks the secure number types, which keep a value as scrambled text, and the module that
 * scrambles it. A value's reads and writes go through one module registered for the whole process,
 * so each test sets that registration first or clears it on purpose. The tests cover number limits
 * and precision, texts that are no number, where the key comes from, and how the module registers
 * itself as a component in a scene.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "rules/save/B64X.h"
#include "rules/save/Base64.h"
#include "services/core/B64XSecurityModule.h"
#include "services/core/SecureValue.h"

using namespace services;

namespace {

// Registers a module before each test body, because a value made without one reads zero and loses
// its writes.
class SecureValueTest : public ::testing::Test {
protected:
    void SetUp() override {
        _module = std::make_unique<B64XSecurityModule>();
        SecurityModule::SetInstance(_module.get());
    }
    void TearDown() override { _module.reset(); }
    std::unique_ptr<B64XSecurityModule> _module;
};

TEST_F(SecureValueTest, StartsAtZeroOrTheStartValue) {
    EXPECT_EQ(SecureInt().Value(), 0);
    EXPECT_EQ(SecureInt(3).Value(), 3);
    EXPECT_EQ(SecureLong().Value(), 0);
    EXPECT_EQ(SecureFloat().Value(), 0.0f);
    EXPECT_EQ(SecureFloat(2.5f).Value(), 2.5f);
    EXPECT_EQ(SecureDouble().Value(), 0.0);
    // A value that was never written has no text at all; its zero is the default and not a
    // decrypted number.
    EXPECT_TRUE(SecureInt().GetData().empty());
}

TEST_F(SecureValueTest, IntegersRoundTripAtTheirLimits) {
    // The smallest int32_t, "-2147483648", has 11 characters, giving 4 * ((11 + 2) / 3) = 16
    // Base64 characters.
    for (const int32_t v : {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0, -1, 7}) {
        SecureInt value;
        value.SetValue(v);
        EXPECT_EQ(value.Value(), v);
        // A number text of n characters gives 4 * ceil(n / 3) Base64 characters.
        const size_t n = std::to_string(v).size();
        EXPECT_EQ(value.GetData().size(), 4 * ((n + 2) / 3)) << v;
    }
    for (const int64_t v : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), int64_t{-5}}) {
        SecureLong value;
        value.SetValue(v);
        EXPECT_EQ(value.Value(), v);
    }
}

// Numbers are stored as decimal text with limited digits, so a value may come back slightly
// changed. Code that compares a secure float with its source must allow for this.
TEST_F(SecureValueTest, FloatsKeepSevenDigitsAndDoublesFifteen) {
    struct FloatCase {
        float written;
        float read;
    };
    // 16777217 has no float form and is already 16777216 in the source; seven digits turn that
    // into 16777220. The largest float becomes 3.402823e38, which is rounded down and so still
    // fits. Infinity must survive as well.
    for (const auto& c :
         std::vector<FloatCase>{{0.1f, 0.1f},
                                {1234.5678f, 1234.568f},
                                {-0.000012345678f, -0.00001234568f},
                                {16777217.0f, 16777220.0f},
                                {std::numeric_limits<float>::max(), 3.402823e38f},
                                {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()}}) {
        SecureFloat value;
        value.SetValue(c.written);
        EXPECT_EQ(value.Value(), c.read) << c.written;
    }
    struct DoubleCase {
        double written;
        double read;
    };
    // The long integer shows the rounding at fifteen digits: 1.23456789012345678e17 becomes
    // 1.23456789012346e17.
    for (const auto& c : std::vector<DoubleCase>{{1.0 / 3.0, 0.333333333333333},
                                                 {0.1, 0.1},
                                                 {123456789012345678.0, 1.23456789012346e17},
                                                 {-2.5e-300, -2.5e-300},
                                                 {1e308, 1e308}}) {
        SecureDouble value;
        value.SetValue(c.written);
        EXPECT_EQ(value.Value(), c.read) << c.written;
    }
    // NaN is unequal to itself, so it cannot go into the table with its equality check.
    SecureFloat nan;
    nan.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(nan.Value()));
}

// Equal numbers give equal texts, since nothing random is mixed in. The text must still differ
// from the plain Base64 of the number.
TEST_F(SecureValueTest, TheScrambledTextIsFixedAndHidesTheNumber) {
    SecureInt a;
    SecureInt b;
    a.SetValue(5);
    b.SetValue(5);
    EXPECT_EQ(a.GetData(), b.GetData());
    EXPECT_NE(a.GetData(), Base64::Encode(std::string("5")));
    const std::string keyString = B64XSecurityModule::DEFAULT_KEY_STRING;
    const std::vector<uint8_t> key(keyString.begin(), keyString.end());
    EXPECT_EQ(B64X::Decode(a.GetData(), key), "5");
    // The first key byte is 'Q' (0x51): "5" (0x35) scrambles to 0x64, Base64 "ZA==".
    EXPECT_EQ(a.GetData(), "ZA==");
}

// Each text fails in its own way: not Base64, trailing letters, beyond the int32_t range, or a
// fraction where a whole number is wanted. The default 7 differs from zero, so a fallback cannot
// be mistaken for an empty value.
TEST_F(SecureValueTest, TextsThatAreNoNumberGiveTheDefault) {
    const std::string keyString = B64XSecurityModule::DEFAULT_KEY_STRING;
    const std::vector<uint8_t> key(keyString.begin(), keyString.end());
    EXPECT_EQ(_module->DecryptInt("not Base64!", 7), 7);
    EXPECT_EQ(_module->DecryptInt(B64X::Encode("12abc", key), 7), 7);
    EXPECT_EQ(_module->DecryptInt(B64X::Encode("99999999999", key), 7), 7);
    EXPECT_EQ(_module->DecryptLong(B64X::Encode("1.5", key), 7), 7);
    EXPECT_EQ(_module->DecryptFloat(B64X::Encode("x", key), 7.0f), 7.0f);
    EXPECT_EQ(_module->DecryptDouble("@@@@", 7.0), 7.0);
    // Decrypting is as permissive as the number reader.
    EXPECT_EQ(_module->DecryptInt(B64X::Encode(" -12 ", key), 7), -12);
    // Parentheses mark a negative number and the comma separates groups, so this text reads as
    // -1250.5.
    EXPECT_EQ(_module->DecryptDouble(B64X::Encode("(1,250.5)", key), 7.0), -1250.5);
}

// A missing module is no error: the write is dropped, no text is kept, and the read gives zero.
TEST(SecureValueWithoutModule, ReadsZeroAndLosesWrites) {
    SecurityModule::SetInstance(nullptr);
    ASSERT_FALSE(SecurityModule::HasInstance());
    SecureInt value;
    value.SetValue(5);
    EXPECT_EQ(value.Value(), 0);
    EXPECT_TRUE(value.GetData().empty());
    SecureDouble d;
    d.SetValue(1.5);
    EXPECT_EQ(d.Value(), 0.0);
}

TEST(B64XSecurityModuleKey, DefaultShapeAndTheSetting) {
    const std::string builtIn = B64XSecurityModule::DEFAULT_KEY_STRING;
    EXPECT_EQ(builtIn.size(), 31u);
    size_t characters = 0;
    // UTF-8 continuation bytes have the top bits 10, so counting the others counts characters. The
    // 31 bytes hold 20 characters, which means that 11 are continuation bytes; an editor that
    // changes the encoding would break this.
    for (const char c : builtIn) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    EXPECT_EQ(characters, 20u);

    ASSERT_EQ(unsetenv(B64XSecurityModule::KEY_SETTING), 0);
    EXPECT_EQ(B64XSecurityModule().KeyString(), builtIn);
    // An empty setting counts as no setting, so the key can never become empty this way.
    ASSERT_EQ(setenv(B64XSecurityModule::KEY_SETTING, "", 1), 0);
    EXPECT_EQ(B64XSecurityModule().KeyString(), builtIn);
    ASSERT_EQ(setenv(B64XSecurityModule::KEY_SETTING, "other key", 1), 0);
    B64XSecurityModule configured;
    // The setting is removed right after construction. The module still has "other key"
    // afterwards, so the key is read once in the constructor, and the module made for the
    // comparison below gets the built-in key.
    ASSERT_EQ(unsetenv(B64XSecurityModule::KEY_SETTING), 0);
    EXPECT_EQ(configured.KeyString(), "other key");
    EXPECT_NE(configured.EncryptInt(5), B64XSecurityModule().EncryptInt(5));
    EXPECT_EQ(configured.DecryptInt(configured.EncryptInt(-77), 0), -77);

    engine::Log::SetQuiet(true);
    EXPECT_EQ(B64XSecurityModule(std::string()).KeyString(), builtIn);
}

// The first registered module wins, a later one is removed with its object, and destroying the
// first clears the registration.
TEST(SecurityModuleRegistration, FirstModuleStaysAndSurvivesSceneChanges) {
    engine::Log::SetQuiet(true);
    engine::HeadlessHost host;
    ASSERT_TRUE(host.Ok());
    // Clears what an earlier test may have registered; otherwise the module below would count as
    // the second.
    SecurityModule::SetInstance(nullptr);
    auto& first = engine::GameObject::Create("SecurityModule");
    auto& module = first.AddComponent<B64XSecurityModule>();
    host.Step();
    EXPECT_EQ(SecurityModule::Instance(), &module);
    EXPECT_TRUE(first.IsPersistent());

    auto& second = engine::GameObject::Create("SecurityModule2");
    second.AddComponent<B64XSecurityModule>();
    // Gives the host time to start the second module and to carry out the removal of its object.
    host.Step(2);
    EXPECT_EQ(SecurityModule::Instance(), &module);
    EXPECT_EQ(host.Find("SecurityModule2"), nullptr);

    engine::GameObject::Destroy(&first);
    host.Step(2);
    EXPECT_EQ(SecurityModule::Instance(), nullptr);
    EXPECT_FALSE(SecurityModule::HasInstance());
}

}  // namespace
