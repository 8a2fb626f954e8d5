/*
 * Declares the module that logs analytics to a local file. The four event methods share the
 * private Append, and through it one stream that opens at the first event and stays open between
 * events until a write fails.
 */
#pragma once
// The desktop's analytics module: every event is appended to a file as one JSON line, e.g.
//   {"time":1704067200.5,"event":"custom","name":"Important_Progress","parameters":{"value":"2_15"}}
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "services/analytics/EngineAnalyticsModule.h"

class EngineAnalyticsFileModule final : public IEngineAnalyticsModule {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    // Only stores the path; the file is opened later.
    explicit EngineAnalyticsFileModule(std::string path) : _path(std::move(path)) {}
    const std::string& Path() const { return _path; }

    EngineAnalyticsResult CustomEvent(const std::string& name, const Parameters& parameters) override;
    EngineAnalyticsResult StoreItemClick(EngineStoreType storeType, const std::string& itemId) override;
    EngineAnalyticsResult ItemAcquired(EngineAcquisitionType acquisitionType, const std::string& context, int amount,
                                       const std::string& itemId) override;
    EngineAnalyticsResult AdStart(bool rewarded, const std::string& placement) override;

private:
    // Takes fields by value because their values are moved into the output line.
    EngineAnalyticsResult Append(const std::string& event, nlohmann::ordered_json fields);

    std::string _path;
    std::ofstream _file;
};
