#pragma once
// What the Firebase analytics service needs of the Firebase SDK. Platforms with the SDK implement
// it over the SDK; the desktop has none (FirebaseAnalyticsDesktopSdk).
#include <functional>
#include <string>
#include <string_view>

namespace services {

enum class FirebaseDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view DependencyStatusName(FirebaseDependencyStatus status);

class IFirebaseAnalyticsSdk {
public:
    using Continuation = std::function<void(FirebaseDependencyStatus)>;
    virtual ~IFirebaseAnalyticsSdk() = default;
    // Checks (and where it can, fixes) what the SDK needs; the continuation runs on the main thread.
    virtual void CheckAndFixDependenciesAsync(Continuation continuation) = 0;
    // Name of the SDK's default application object, once the dependencies are available.
    virtual std::string DefaultAppName() = 0;
    // One event with one text parameter.
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          const std::string& parameterValue) = 0;
};

}  // namespace services
