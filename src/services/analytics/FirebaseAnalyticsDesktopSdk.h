#pragma once
// The desktop has no Firebase SDK: the dependency check answers that it is missing, so the
// Firebase service stays silent for the run.
#include "services/analytics/FirebaseAnalyticsSdk.h"

namespace services {

class FirebaseAnalyticsDesktopSdk final : public IFirebaseAnalyticsSdk {
public:
    // Answers at once; the caller is on the main thread.
    void CheckAndFixDependenciesAsync(Continuation continuation) override;
    std::string DefaultAppName() override { return {}; }
    // Never reached while the dependencies are missing; there is nowhere to send to.
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
};

}  // namespace services
