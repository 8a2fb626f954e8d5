#pragma once
// The local notification facility of the platform this program is built for. The mobile builds bring
// their own; the Linux desktop's is libnotify with the user's systemd for later ones.
#include <memory>

#include "services/notifications/LocalNotificationFacility.h"

namespace services {

std::unique_ptr<ILocalNotificationFacility> CreatePlatformNotificationFacility();

}  // namespace services
