/*
 * Passes each message straight to the engine log and adds nothing, so any tag must already be in
 * the text.
 */
#include "services/core/EngineLogger.h"

#include "engine/Log.h"

namespace services {

void EngineLogger::Log(std::string_view message) { engine::Log::Info(message); }

void EngineLogger::LogError(std::string_view message) { engine::Log::Error(message); }

void EngineLogger::LogError(const void* /*caller*/, std::string_view message) { engine::Log::Error(message); }

}  // namespace services
