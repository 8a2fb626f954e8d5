#include "services/notifications/PlatformNotificationFacility.h"

#include "services/notifications/LinuxNotificationFacility.h"

std::unique_ptr<ILocalNotificationFacility> CreatePlatformNotificationFacility() {
    return std::make_unique<LinuxNotificationFacility>();
}
