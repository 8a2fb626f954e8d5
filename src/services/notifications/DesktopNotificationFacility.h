#pragma once
// The desktop has no local notification facility: it says so, and every call does nothing.
#include "services/notifications/LocalNotificationFacility.h"

class DesktopNotificationFacility final : public ILocalNotificationFacility {
public:
    bool IsSupported() const override { return false; }
    void Initialize() override {}
    void ScheduleNotification(int32_t, const std::string&, const std::string&, int32_t) override {}
    void CancelAllNotifications() override {}
};
