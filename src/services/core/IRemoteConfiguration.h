#pragma once
// Tunable values from the remote configuration; each getter answers its default when the key is
// missing or cannot be read as the asked type.
#include <cstdint>
#include <string>
#include <string_view>

namespace services {

class IRemoteConfiguration {
public:
    virtual ~IRemoteConfiguration() = default;
    virtual int32_t GetInt(std::string_view key, int32_t defValue) = 0;
    virtual float GetFloat(std::string_view key, float defValue) = 0;
    virtual double GetDouble(std::string_view key, double defValue) = 0;
    virtual int64_t GetLong(std::string_view key, int64_t defValue) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defValue) = 0;
    virtual bool GetBool(std::string_view key, bool defValue) = 0;
};

}  // namespace services
