#include "services/PlatformNotificationFacility.h"

#include "services/DesktopNotificationFacility.h"

std::unique_ptr<ILocalNotificationFacility> CreatePlatformNotificationFacility() {
    return std::make_unique<DesktopNotificationFacility>();
}
