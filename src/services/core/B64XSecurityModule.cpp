/*
 * Turns numbers into text, encodes that text with the key bytes, and reverses both steps on the
 * way back. The constructor settles the key string first and then derives the bytes, which every
 * later call shares and only reads. Decrypting never reports a failure: the caller's default
 * stands in for the result.
 */
#include "services/core/B64XSecurityModule.h"

#include <cstdlib>

#include "engine/Log.h"
#include "rules/save/B64X.h"
#include "rules/save/DictionaryNumberText.h"

namespace services {

namespace {
constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;

std::string ConfiguredKeyString() {
    const char* configured = std::getenv(B64XSecurityModule::KEY_SETTING);
    return configured && *configured ? std::string(configured) : std::string(B64XSecurityModule::DEFAULT_KEY_STRING);
}
}  // namespace

B64XSecurityModule::B64XSecurityModule() : B64XSecurityModule(ConfiguredKeyString()) {}

B64XSecurityModule::B64XSecurityModule(std::string keyString) : _keyString(std::move(keyString)) {
    // Reached with an empty string only through the explicit constructor, since
    // ConfiguredKeyString already replaces an empty setting.
    if (_keyString.empty()) {
        // An empty key would leave the numbers in plain text.
        engine::Log::Error("[B64XSecurityModule]. Empty key string; the built-in key is used");
        _keyString = DEFAULT_KEY_STRING;
    }
    // Must come after the fallback above, because the key bytes are a copy and do not follow later
    // changes to _keyString.
    GenerateKey();
}

// Storing as uint8_t makes the bytes the same whether char is signed or not: 0xD0 is 208 here,
// never -48.
void B64XSecurityModule::GenerateKey() { _key.assign(_keyString.begin(), _keyString.end()); }

std::string B64XSecurityModule::EncryptInt(int32_t value) const {
    return B64X::Encode(NumberText::FormatInteger(value), _key);
}

int32_t B64XSecurityModule::DecryptInt(std::string_view encryptedString, int32_t defValue) const {
    const auto text = B64X::Decode(encryptedString, _key);
    // Two steps can fail, the decoding and the parsing, and both end in defValue, so a caller
    // cannot tell a failure from a stored value equal to it.
    return text ? NumberText::ParseInt32(*text).value_or(defValue) : defValue;
}

std::string B64XSecurityModule::EncryptLong(int64_t value) const {
    return B64X::Encode(NumberText::FormatInteger(value), _key);
}

int64_t B64XSecurityModule::DecryptLong(std::string_view encryptedString, int64_t defValue) const {
    const auto text = B64X::Decode(encryptedString, _key);
    return text ? NumberText::ParseInt64(*text).value_or(defValue) : defValue;
}

std::string B64XSecurityModule::EncryptFloat(float value) const {
    // Digits beyond the seventh are rounded away, so 16777216 comes back as 16777220.
    return B64X::Encode(NumberText::FormatGeneral(value, FLOAT_DIGITS), _key);
}

float B64XSecurityModule::DecryptFloat(std::string_view encryptedString, float defValue) const {
    const auto text = B64X::Decode(encryptedString, _key);
    return text ? NumberText::ParseFloat(*text).value_or(defValue) : defValue;
}

std::string B64XSecurityModule::EncryptDouble(double value) const {
    // With 15 digits, 0.30000000000000004 comes back as 0.3.
    return B64X::Encode(NumberText::FormatGeneral(value, DOUBLE_DIGITS), _key);
}

double B64XSecurityModule::DecryptDouble(std::string_view encryptedString, double defValue) const {
    const auto text = B64X::Decode(encryptedString, _key);
    return text ? NumberText::ParseDouble(*text).value_or(defValue) : defValue;
}

}  // namespace services
