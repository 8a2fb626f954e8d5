/*
 * Gives the caller sole ownership of a new DesktopNotificationFacility on each call.
 */
#include "services/notifications/PlatformNotificationFacility.h"

#include "services/notifications/DesktopNotificationFacility.h"

std::unique_ptr<ILocalNotificationFacility> CreatePlatformNotificationFacility() {
    return std::make_unique<DesktopNotificationFacility>();
}
