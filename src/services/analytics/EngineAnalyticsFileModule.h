#pragma once
// The desktop's analytics module: every event is appended to a file as one JSON line, e.g.
//   {"time":1704067200.5,"event":"custom","name":"Important_Progress","parameters":{"value":"2_15"}}
// The file keeps the log's budget: past it, it becomes "analytics.jsonl.1" (replacing the older one)
// and a new file starts.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "services/analytics/EngineAnalyticsModule.h"

namespace services {

class EngineAnalyticsFileModule final : public IEngineAnalyticsModule {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    explicit EngineAnalyticsFileModule(std::string path, size_t budgetBytes = engine::Log::FILE_BUDGET_BYTES)
        : _path(std::move(path)), _budget(budgetBytes) {}
    const std::string& Path() const { return _path; }

    EngineAnalyticsResult CustomEvent(const std::string& name, const Parameters& parameters) override;
    EngineAnalyticsResult StoreItemClick(EngineStoreType storeType, const std::string& itemId) override;
    EngineAnalyticsResult ItemAcquired(EngineAcquisitionType acquisitionType, const std::string& context, int amount,
                                       const std::string& itemId) override;
    EngineAnalyticsResult AdStart(bool rewarded, const std::string& placement) override;

private:
    // Takes fields by value because their values are moved into the output line.
    EngineAnalyticsResult Append(const std::string& event, nlohmann::ordered_json fields);

    bool OpenWithRoomFor(size_t lineBytes);

    std::string _path;
    size_t _budget;
    size_t _fileBytes = 0;
    std::ofstream _file;
};

}  // namespace services
