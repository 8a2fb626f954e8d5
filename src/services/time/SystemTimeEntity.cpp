/*
 * Answers at once with the device clock and reports success.
 */
#include "services/time/SystemTimeEntity.h"

namespace services {

bool SystemTimeEntity::TryGetUtcNow(UtcTime& utcNow, std::string& error) {
    error.clear();
    utcNow = TimeUtc::Now();
    return true;
}

}  // namespace services
