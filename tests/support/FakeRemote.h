#pragma once
// A remote configuration that answers from a table set by the test: integers and "1"/"0" flags; every other
// kind of value is the caller's default.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "services/core/IRemoteConfiguration.h"

namespace testsupport {

class FakeRemote final : public services::IRemoteConfiguration {
public:
    std::map<std::string, std::string, std::less<>> values;
    int32_t GetInt(std::string_view key, int32_t def) override {
        auto it = values.find(key);
        return it == values.end() ? def : std::stoi(it->second);
    }
    float GetFloat(std::string_view, float def) override { return def; }
    double GetDouble(std::string_view, double def) override { return def; }
    int64_t GetLong(std::string_view, int64_t def) override { return def; }
    std::string GetString(std::string_view, std::string_view def) override { return std::string(def); }
    bool GetBool(std::string_view key, bool def) override {
        auto it = values.find(key);
        return it == values.end() ? def : it->second == "1";
    }
};

}  // namespace testsupport
