#pragma once
// Shared by the platform-service tests: a watch on the engine log and a logger that records lines.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "services/core/IGameLogger.h"
#include "support/LogWatch.h"

namespace platform_test {

using testsupport::LogLine;
using testsupport::LogWatch;

// An IGameLogger that writes to the engine log, so one LogWatch sees every line in order.
class EngineLogForwarder final : public services::IGameLogger {
public:
    void Log(std::string_view message) override { engine::Log::Info(message); }
    void LogError(std::string_view message) override { engine::Log::Error(message); }
    void LogError(const void*, std::string_view message) override { engine::Log::Error(message); }
};

}  // namespace platform_test
