#pragma once
// The Windows store variant's notifications: never available, so it does nothing.
#include "services/notifications/NotificationService.h"

namespace services {

class WSANativeNotificationService : public NotificationService {
public:
    bool IsAvailable() override { return false; }
    void Init() override {}
    void AddScheduleNotification(int32_t, const std::string&, const std::string&, int32_t) override {}
    void CancelNotifications() override {}
};

}  // namespace services
