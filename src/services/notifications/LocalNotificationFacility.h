#pragma once
// The device's local notification facility, as the notification service needs it. The mobile builds
// implement it over their platform library; a facility reports failures by throwing.
#include <cstdint>
#include <string>

namespace services {

class ILocalNotificationFacility {
public:
    virtual ~ILocalNotificationFacility() = default;
    // Whether this device can show local notifications at all.
    virtual bool IsSupported() const = 0;
    // Starts the facility: received notifications are not handled, identifiers start at 0 and are not
    // incremental.
    virtual void Initialize() = 0;
    // One notification in `seconds` seconds: no extra data, no profile, no badge number (-1), no buttons.
    virtual void ScheduleNotification(int32_t id, const std::string& title, const std::string& message,
                                      int32_t seconds) = 0;
    virtual void CancelAllNotifications() = 0;
    // The process is about to end: carry out what was asked so far, without hanging the end for long.
    virtual void FinishPending() {}
};

}  // namespace services
