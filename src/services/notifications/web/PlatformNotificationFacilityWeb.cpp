#include "services/notifications/PlatformNotificationFacility.h"

namespace services {

namespace {

// A page cannot show a reminder once its tab is closed (that needs a push service), so the browser build
// says it has no local notifications and the game never counts on one.
class BrowserNotificationFacility final : public ILocalNotificationFacility {
public:
    bool IsSupported() const override { return false; }
    void Initialize() override {}
    void ScheduleNotification(int32_t, const std::string&, const std::string&, int32_t) override {}
    void CancelAllNotifications() override {}
};

}  // namespace

std::unique_ptr<ILocalNotificationFacility> CreatePlatformNotificationFacility() {
    return std::make_unique<BrowserNotificationFacility>();
}

}  // namespace services
