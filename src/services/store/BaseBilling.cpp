/*
 * Keeps what Init receives and puts the class name, read once in Init, before each message; before
 * Init, or with a null logger, log calls do nothing.
 */
#include "services/store/BaseBilling.h"

#include "services/core/IGameLogger.h"

namespace services {

void BaseBilling::Init(IGameLogger* logger, const std::string& priceNotFoundText) {
    _priceNotFoundText = priceNotFoundText;
    _logger = logger;
    _tag = ClassName();
}

void BaseBilling::Log(std::string_view message) const {
    if (_logger) _logger->Log("[" + _tag + "]. " + std::string(message));
}

void BaseBilling::LogError(std::string_view message) const {
    if (_logger) _logger->LogError(this, "[" + _tag + "]. " + std::string(message));
}

}  // namespace services
