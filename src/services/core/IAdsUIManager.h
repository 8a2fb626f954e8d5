#pragma once

namespace services {

// The messages the ad manager shows the player, without knowing how screens are made.

class IAdsUIManager {
public:
    virtual ~IAdsUIManager() = default;
    virtual void ShowNoInternetAvailable() = 0;
    virtual void ShowAdIsNotLoaded() = 0;
    virtual void ShowAdNeedWatchToEnd() = 0;
};

}  // namespace services
