/*
 * Decides which notification implementation callers of the factory function get: the Linux one.
 */
#include "services/PlatformNotificationFacility.h"

#include "services/LinuxNotificationFacility.h"

std::unique_ptr<ILocalNotificationFacility> CreatePlatformNotificationFacility() {
    return std::make_unique<LinuxNotificationFacility>();
}
