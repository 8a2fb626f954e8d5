/*
 * Supplies the Linux desktop's facility; each call makes a new one, owned by the caller.
 */
#include "services/notifications/PlatformNotificationFacility.h"

#include "services/notifications/LinuxNotificationFacility.h"

namespace services {

std::unique_ptr<ILocalNotificationFacility> CreatePlatformNotificationFacility() {
    return std::make_unique<LinuxNotificationFacility>();
}

}  // namespace services
