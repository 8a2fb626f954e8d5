#pragma once
// IGameLogger over the engine log: Log at information level, both LogError forms at error level.
#include "services/core/IGameLogger.h"

namespace services {

class EngineLogger final : public IGameLogger {
public:
    void Log(std::string_view message) override;
    void LogError(std::string_view message) override;
    // The engine log has no slot for a context object, so the line holds the message alone.
    void LogError(const void* caller, std::string_view message) override;
};

}  // namespace services
