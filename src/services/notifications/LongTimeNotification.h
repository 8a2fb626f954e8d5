#pragma once
// The reminder after a long absence: four days by default, titled with the localized long-absence text.
#include "services/notifications/Notification.h"

namespace services {

class LongTimeNotification : public Notification {
public:
    static constexpr int32_t DAY_SECONDS = 86400;

    explicit LongTimeNotification(int32_t days = 4) : _days(days) {}

    bool NeedShow() const override { return true; }
    std::string Title() const override;
    std::string Message() const override { return {}; }
    int32_t Seconds() const override;

protected:
    std::string SaveKey() const override { return {}; }
    bool NeedSave() const override { return false; }

private:
    int32_t _days;
};

}  // namespace services
