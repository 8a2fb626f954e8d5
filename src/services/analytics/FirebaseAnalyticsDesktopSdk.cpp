/*
 * Answers the dependency check with UnavailableMissing before returning; an empty continuation is
 * skipped.
 */
#include "services/analytics/FirebaseAnalyticsDesktopSdk.h"

void FirebaseAnalyticsDesktopSdk::CheckAndFixDependenciesAsync(Continuation continuation) {
    if (continuation) continuation(FirebaseDependencyStatus::UnavailableMissing);
}
