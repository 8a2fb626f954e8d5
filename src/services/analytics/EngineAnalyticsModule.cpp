/*
 * Gives each analytics result its enumerator's name as a literal, so the returned view stays
 * valid.
 */
#include "services/analytics/EngineAnalyticsModule.h"

namespace services {

std::string_view ResultName(EngineAnalyticsResult result) {
    switch (result) {
        case EngineAnalyticsResult::Ok: return "Ok";
        case EngineAnalyticsResult::NotInitialized: return "NotInitialized";
        case EngineAnalyticsResult::AnalyticsDisabled: return "AnalyticsDisabled";
        case EngineAnalyticsResult::InvalidData: return "InvalidData";
        case EngineAnalyticsResult::WriteFailed: return "WriteFailed";
    }
    // Reached only by a value outside the enumeration.
    return "InvalidData";
}

}  // namespace services
