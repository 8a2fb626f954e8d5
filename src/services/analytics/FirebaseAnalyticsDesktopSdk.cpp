/*
 * Answers the dependency check before the call returns, and skips an empty continuation.
 */
#include "services/analytics/FirebaseAnalyticsDesktopSdk.h"

namespace services {

void FirebaseAnalyticsDesktopSdk::CheckAndFixDependenciesAsync(Continuation continuation) {
    if (continuation) continuation(FirebaseDependencyStatus::UnavailableMissing);
}

}  // namespace services
