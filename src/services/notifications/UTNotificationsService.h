#pragma once
// Local notifications through the device's notification facility. Available wherever the build brings a
// facility that the device supports.
#include <memory>

#include "services/notifications/LocalNotificationFacility.h"
#include "services/notifications/NotificationService.h"

namespace services {

class UTNotificationsService : public NotificationService {
public:
    explicit UTNotificationsService(std::unique_ptr<ILocalNotificationFacility> facility)
        : _facility(std::move(facility)) {}

    bool IsAvailable() override { return _facility && _facility->IsSupported(); }
    void Init() override;
    void AddScheduleNotification(int32_t id, const std::string& title, const std::string& message,
                                 int32_t seconds) override;
    void CancelNotifications() override;
    void FinishPending() override;

private:
    std::unique_ptr<ILocalNotificationFacility> _facility;
};

}  // namespace services
