#pragma once
// The logger the framework hands to its services; messages arrive already tagged.
#include <string_view>

namespace services {

class IGameLogger {
public:
    virtual ~IGameLogger() = default;
    virtual void Log(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
    // caller is the object the error concerns, where the log can show it.
    virtual void LogError(const void* caller, std::string_view message) = 0;
};

}  // namespace services
