#pragma once
// The terms of the service messages; scene data may point them at other terms.
#include <string>

namespace services {

struct LocalizationPredefineKey {
    std::string AdIsNotLoadedKey = "Standard/AdIsNotLoaded";
    std::string AdNeedWatchToEndKey = "Standard/AdNeedWatchToEnd";
    std::string PurchaseIsFailedKey = "Standard/PurchaseIsFailed";
    std::string NoInternetAvailableKey = "Standard/NoInternetAvailable";
    std::string LongTimeNotificationKey = "Standard/LongTimeNotification";
    std::string OldProgressKeptKey = "Standard/OldProgressKept";
    std::string ProgressNotKeptKey = "Standard/ProgressNotKept";
};

}  // namespace services
