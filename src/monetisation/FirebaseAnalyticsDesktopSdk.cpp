/*
 * Answers a dependency check at once with UnavailableMissing, without any waiting.
 */
#include "monetisation/FirebaseAnalyticsDesktopSdk.h"

void FirebaseAnalyticsDesktopSdk::CheckAndFixDependenciesAsync(Continuation continuation) {
    if (continuation) continuation(FirebaseDependencyStatus::UnavailableMissing);
}
