/*
 * Takes the title from the localization, empty without one, and turns the days into seconds.
 */
#include "services/notifications/LongTimeNotification.h"

#include "services/core/CoreLocalizationInterfaces.h"

namespace services {

std::string LongTimeNotification::Title() const {
    INotificationLocalization* localization = Localization();
    return localization ? localization->LongTimeNotificationMessage() : std::string();
}

int32_t LongTimeNotification::Seconds() const {
    // Multiplied in 64 bits, since 24856 days already make 2147558400 seconds, more than
    // INT32_MAX.
    const int64_t seconds = static_cast<int64_t>(_days) * DAY_SECONDS;
    return seconds > INT32_MAX ? INT32_MAX : static_cast<int32_t>(seconds);
}

}  // namespace services
