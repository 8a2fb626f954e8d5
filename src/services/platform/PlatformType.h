#pragma once
// The platforms a build can run on, each with its remote configuration document. The running
// platform is fixed when the program is built.
#include <string>
#include <vector>

namespace services {

enum class PlatformType { Android = 0, iOS = 1, WSA = 2, Desktop = 3, Web = 4 };

struct PlatformData {
    PlatformType Platform = PlatformType::Desktop;
    bool IsAvailable = true;
    std::string Suffix;
};

// The platform of this build.
PlatformType RunningPlatform();
// One entry per platform, every one available.
std::vector<PlatformData> DefaultPlatformsData();

}  // namespace services
