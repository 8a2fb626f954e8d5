#pragma once
// What the framework asks of the user interface: start-up and the player-facing service messages.
#include <string>

namespace services {
class IGameLogger;
class ILocalization;
}  // namespace services

class IUIManager {
public:
    virtual ~IUIManager() = default;
    virtual void Init(services::IGameLogger* logger, services::ILocalization* localization) = 0;
    virtual void ShowSimpleMessage(const std::string& message) = 0;
    virtual void ShowNoInternetAvailable() = 0;
    virtual void ShowPurchaseIsFailed(const std::string& reason) = 0;
};
