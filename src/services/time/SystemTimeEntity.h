#pragma once
// The device clock: always answers.
#include "services/time/TimeEntity.h"

namespace services {

class SystemTimeEntity : public TimeEntity {
public:
    std::string EntityName() const override { return "SystemTime"; }
    bool CanGetUtcNow() override { return true; }
    bool TryGetUtcNow(UtcTime& utcNow, std::string& error) override;
};

}  // namespace services
