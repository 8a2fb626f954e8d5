#pragma once
// A way to put local notifications on the device; the notification manager uses the first one that is
// available on the running platform.
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace services {

class NotificationService : public engine::Component {
public:
    virtual bool IsAvailable() = 0;
    virtual void Init() = 0;
    virtual void AddScheduleNotification(int32_t id, const std::string& title, const std::string& message,
                                         int32_t seconds) = 0;
    virtual void CancelNotifications() = 0;
    // The game is closing: what was scheduled must reach the device before the process ends.
    virtual void FinishPending() {}
};

}  // namespace services
