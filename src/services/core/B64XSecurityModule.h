#pragma once
// The security module of the game: number texts scrambled with B64X under one fixed key.
// The key string is a setting: the environment variable HEXFIT_SECURE_KEY, read once when the
// module is created, or the built-in default when that is unset or empty. Protected values only
// live in memory, so changing the key never affects a saved game.
#include <cstdint>
#include <string>
#include <vector>

#include "services/core/SecureModule.h"

namespace services {

class B64XSecurityModule : public SecurityModuleEntity {
public:
    static constexpr const char* KEY_SETTING = "HEXFIT_SECURE_KEY";
    // 8 Latin letters, 8 Cyrillic letters and 4 symbols: 20 characters, 31 bytes of UTF-8.
    static constexpr const char* DEFAULT_KEY_STRING = "Qж#wБRы!tЭ§Yфu№ЦPлkЮ";

    B64XSecurityModule();
    explicit B64XSecurityModule(std::string keyString);

    // _key = the UTF-8 bytes of the key string.
    void GenerateKey();
    const std::string& KeyString() const { return _keyString; }

    std::string EncryptInt(int32_t value) const override;
    int32_t DecryptInt(std::string_view encryptedString, int32_t defValue) const override;
    std::string EncryptLong(int64_t value) const override;
    int64_t DecryptLong(std::string_view encryptedString, int64_t defValue) const override;
    // 7 significant digits for floats, 15 for doubles.
    std::string EncryptFloat(float value) const override;
    float DecryptFloat(std::string_view encryptedString, float defValue) const override;
    std::string EncryptDouble(double value) const override;
    double DecryptDouble(std::string_view encryptedString, double defValue) const override;

private:
    std::string _keyString;
    std::vector<uint8_t> _key;
};

}  // namespace services
