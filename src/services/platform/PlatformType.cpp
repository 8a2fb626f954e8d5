/*
 * Picks the platform from predefined macros and supplies the suffixes that RemoteConfiguration
 * appends to its base address.
 */
#include "services/platform/PlatformType.h"

namespace services {

PlatformType RunningPlatform() {
#if defined(__EMSCRIPTEN__)
    return PlatformType::Web;
#elif defined(__ANDROID__)
    return PlatformType::Android;
#elif defined(__APPLE__) && defined(__MACH__) && defined(HEXFIT_IOS)
    // macOS defines both Apple macros too, so HEXFIT_IOS is what separates iOS from Desktop.
    return PlatformType::iOS;
#else
    return PlatformType::Desktop;
#endif
}

std::vector<PlatformData> DefaultPlatformsData() {
    return {
        {PlatformType::Android, true, "_android"}, {PlatformType::iOS, true, "_ios"}, {PlatformType::WSA, true, "_wsa"},
        {PlatformType::Desktop, true, "_desktop"}, {PlatformType::Web, true, "_web"},
    };
}

}  // namespace services
