/*
 * Gives each dependency status its enumerator's name, which FirebaseAnalytics puts in its log
 * message when the check does not succeed.
 */
#include "services/analytics/FirebaseAnalyticsSdk.h"

namespace services {

std::string_view DependencyStatusName(FirebaseDependencyStatus status) {
    switch (status) {
        case FirebaseDependencyStatus::Available: return "Available";
        case FirebaseDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case FirebaseDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case FirebaseDependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case FirebaseDependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case FirebaseDependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case FirebaseDependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case FirebaseDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Only a value outside the enumeration gets here. Leaving out a default case lets compilers
    // warn when a new status has no name.
    return "UnavailableOther";
}

}  // namespace services
