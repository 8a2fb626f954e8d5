/*
 * Turns each event call into one JSON object and appends it as a line to the file at _path. The
 * public methods choose the event name and fields; Append builds and serializes the line, then
 * asks OpenWithRoomFor for a stream with room before it writes. _fileBytes carries the file's size
 * from call to call, so the disk is asked for it only when the stream is not open. A failed write
 * closes the stream, and the next event opens it afresh.
 */
#include "services/analytics/EngineAnalyticsFileModule.h"

#include <filesystem>
#include <system_error>

#include "services/time/TimeUtc.h"

namespace services {

namespace {
const char* StoreName(EngineStoreType type) { return type == EngineStoreType::Premium ? "premium" : "soft"; }
const char* AcquisitionName(EngineAcquisitionType type) {
    return type == EngineAcquisitionType::Premium ? "premium" : "soft";
}
}  // namespace

// lineBytes counts the newline too. With a budget of 100 and 90 bytes in the file, a line of 10
// still fits and one of 11 starts a new file. An empty file takes a line of any length, since
// rotating it would gain nothing.
bool EngineAnalyticsFileModule::OpenWithRoomFor(size_t lineBytes) {
    if (!_file.is_open()) {
        std::error_code error;
        const auto size = std::filesystem::file_size(_path, error);
        // A file that does not exist yet reports an error here and counts as 0 bytes.
        _fileBytes = error ? 0 : static_cast<size_t>(size);
        _file.open(_path, std::ios::app);
        if (!_file) return false;
    }
    if (_fileBytes == 0 || _fileBytes + lineBytes <= _budget) return true;
    // Closed before the rename, because some platforms refuse to rename a file that is open.
    _file.close();
    std::error_code error;
    std::filesystem::rename(_path, engine::Log::RotatedPath(_path), error);
    _file.clear();
    _file.open(_path, std::ios::trunc);
    _fileBytes = 0;
    return static_cast<bool>(_file);
}

EngineAnalyticsResult EngineAnalyticsFileModule::Append(const std::string& event, nlohmann::ordered_json fields) {
    if (_path.empty()) return EngineAnalyticsResult::NotInitialized;
    nlohmann::ordered_json line;
    line["time"] = TimeUtc::ToUnixSeconds(TimeUtc::Now());
    line["event"] = event;
    // ordered_json keeps insertion order, so time and event lead the line and the fields follow as
    // the caller listed them.
    for (auto& [key, value] : fields.items()) line[key] = std::move(value);
    std::string text;
    try {
        // Event texts come from the game; bytes that are not UTF-8 are replaced, not fatal.
        text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception&) {
        return EngineAnalyticsResult::InvalidData;
    }
    if (!OpenWithRoomFor(text.size() + 1)) {
        // Closing and clearing lets the next Append see a stream that is not open, so it measures
        // the file and tries again.
        _file.close();
        _file.clear();
        return EngineAnalyticsResult::WriteFailed;
    }
    _file << text << '\n';
    // Flushed for each event, so a write error shows in the stream's state right below.
    _file.flush();
    _fileBytes += text.size() + 1;
    if (!_file) {
        _file.close();
        _file.clear();
        return EngineAnalyticsResult::WriteFailed;
    }
    return EngineAnalyticsResult::Ok;
}

EngineAnalyticsResult EngineAnalyticsFileModule::CustomEvent(const std::string& name, const Parameters& parameters) {
    if (name.empty()) return EngineAnalyticsResult::InvalidData;
    // Made an object explicitly: without parameters it is written as {} and not null. A repeated
    // key keeps its last value.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) values[key] = value;
    return Append("custom", {{"name", name}, {"parameters", std::move(values)}});
}

EngineAnalyticsResult EngineAnalyticsFileModule::StoreItemClick(EngineStoreType storeType, const std::string& itemId) {
    return Append("store_item_click", {{"store", StoreName(storeType)}, {"item_id", itemId}});
}

EngineAnalyticsResult EngineAnalyticsFileModule::ItemAcquired(EngineAcquisitionType acquisitionType,
                                                              const std::string& context, int amount,
                                                              const std::string& itemId) {
    return Append("item_acquired", {{"acquisition", AcquisitionName(acquisitionType)},
                                    {"context", context},
                                    {"amount", amount},
                                    {"item_id", itemId}});
}

EngineAnalyticsResult EngineAnalyticsFileModule::AdStart(bool rewarded, const std::string& placement) {
    return Append("ad_start", {{"rewarded", rewarded}, {"placement", placement}});
}

}  // namespace services
