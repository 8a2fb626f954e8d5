/*
 * Reads TimeUtc::Now and clears any stale error text.
 */
#include "services/time/SystemTimeEntity.h"

bool SystemTimeEntity::TryGetUtcNow(UtcTime& utcNow, std::string& error) {
    error.clear();
    utcNow = TimeUtc::Now();
    return true;
}
