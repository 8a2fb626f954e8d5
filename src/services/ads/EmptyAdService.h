#pragma once
// The stand-in when no ad network can be used: always on, never has a video.
#include "services/ads/BaseAdService.h"

namespace services {

class EmptyAdService : public BaseAdService {
public:
    std::string ServiceName() const override { return "Empty Ad Service"; }
    bool IsOn() const override { return true; }
    int Chance() const override { return 100; }
    std::string IsEnabledConfigKey() const override { return "IsEmptyAdOn"; }
    std::string ChanceConfigKey() const override { return "EmptyAdChance"; }
    bool IsAvailable() const override { return true; }
    void ForceRequestAdVideo() override {}
    void ShowVideo() override {}
    bool IsVideoLoaded() override { return false; }
    bool CanEverHaveVideo() const override { return false; }
};

}  // namespace services
