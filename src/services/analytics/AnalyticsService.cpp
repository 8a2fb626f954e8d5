/*
 * Stores the logger and class name at Init, so that errors carry a tag; earlier errors are
 * silently dropped.
 */
#include "services/analytics/AnalyticsService.h"

#include "services/core/IGameLogger.h"

namespace services {

void BaseAnalyticsService::Init(IGameLogger* logger) {
    _logger = logger;
    _tag = ClassName();
}

void BaseAnalyticsService::LogError(std::string_view message) {
    if (_logger) _logger->LogError(this, "[" + _tag + "]. " + std::string(message));
}

}  // namespace services
