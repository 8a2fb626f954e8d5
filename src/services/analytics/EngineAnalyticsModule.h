#pragma once
// What the engine's analytics service needs of an analytics module: custom events and the
// standard store, item and ad events. Each call answers with a result.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

enum class EngineAnalyticsResult { Ok, NotInitialized, AnalyticsDisabled, InvalidData, WriteFailed };
enum class EngineStoreType { Premium, Soft };
enum class EngineAcquisitionType { Premium, Soft };

std::string_view ResultName(EngineAnalyticsResult result);

class IEngineAnalyticsModule {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    virtual ~IEngineAnalyticsModule() = default;
    virtual EngineAnalyticsResult CustomEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual EngineAnalyticsResult StoreItemClick(EngineStoreType storeType, const std::string& itemId) = 0;
    virtual EngineAnalyticsResult ItemAcquired(EngineAcquisitionType acquisitionType, const std::string& context,
                                               int amount, const std::string& itemId) = 0;
    virtual EngineAnalyticsResult AdStart(bool rewarded, const std::string& placement) = 0;
};

}  // namespace services
