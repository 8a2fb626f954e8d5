#pragma once
// The local notification facility of the platform this program is built for. The mobile builds bring
// their own; the desktop has none and says so.
#include <memory>

#include "services/notifications/LocalNotificationFacility.h"

std::unique_ptr<ILocalNotificationFacility> CreatePlatformNotificationFacility();
