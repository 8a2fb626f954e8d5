/*
 * Stores and reads back one text through a Play Games saved game, in steps joined by client
 * callbacks. RequestCloudData opens the gate that CheckLoaded guards; after that SaveToCloud opens
 * the file and commits bytes to it, while LoadFromCloud opens it and turns its bytes back into
 * text. Both go through OpenFile and so share one file name and one conflict rule. Callbacks that
 * deliver into the service or to its caller carry a lifetime token and stop once it has expired.
 */
#include "services/social/AndroidCloudService.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

#include "engine/Log.h"

namespace social {

std::string_view SavedGameRequestStatusName(SavedGameRequestStatus status) {
    switch (status) {
        case SavedGameRequestStatus::Success: return "Success";
        case SavedGameRequestStatus::TimeoutError: return "TimeoutError";
        case SavedGameRequestStatus::InternalError: return "InternalError";
        case SavedGameRequestStatus::AuthenticationError: return "AuthenticationError";
        case SavedGameRequestStatus::BadInputError: return "BadInputError";
    }
    return "Unknown";
}

namespace {

// gmtime_r fills the local buffer instead of a shared static one. tm counts years from 1900 and
// months from 0, so tm_year 124 is printed as 2024 and tm_mon 0 as 01.
std::string CurrentUtcText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec);
}

}  // namespace

// An empty utcNowText falls back to the system clock; passing a function gives control over the
// time shown in the description.
AndroidCloudService::AndroidCloudService(std::shared_ptr<IPlayGamesClient> client, UtcNowText utcNowText)
    : _client(std::move(client)), _utcNowText(utcNowText ? std::move(utcNowText) : UtcNowText(&CurrentUtcText)) {}

void AndroidCloudService::RequestCloudData() {
    engine::Log::Info("AndroidCloudService. RequestCloudData");
    // The flag is set before the event is raised, so a handler that saves or loads at once already
    // passes CheckLoaded.
    _isCloudDataLoaded = true;
    CloudDataLoadedEvent.Invoke();
}

bool AndroidCloudService::CheckLoaded() const {
    if (_isCloudDataLoaded) return true;
    engine::Log::Error("AndroidCloudService. not _isCloudDataLoaded");
    return false;
}

void AndroidCloudService::OpenFile(IPlayGamesClient::OpenCallback callback) {
    _client->OpenWithAutomaticConflictResolution(FILE_NAME, SavedGameDataSource::ReadCacheOrNetwork,
                                                 SavedGameConflictStrategy::UseLongestPlaytime, std::move(callback));
}

void AndroidCloudService::SaveToCloud(const std::string& dataString) {
    engine::Log::Info("AndroidCloudService. SaveToCloud");
    if (!CheckLoaded()) return;
    if (dataString.empty()) {
        engine::Log::Error("AndroidCloudService. SaveToCloud. dataString is empty");
        return;
    }
    std::weak_ptr<char> alive = _lifetime.Token();
    // The text is copied into the callback because the caller's reference may no longer be valid
    // when the client answers. The token has to be tested before anything touches this.
    OpenFile([this, alive, dataString](SavedGameRequestStatus status, const SavedGameMetadata& file) {
        if (alive.expired()) return;
        engine::Log::Info(fmt::format("AndroidCloudService. SaveToCloud. Open meta finished. Result: {0}",
                                      SavedGameRequestStatusName(status)));
        if (status != SavedGameRequestStatus::Success) return;
        CommitToFile(file, dataString);
    });
}

void AndroidCloudService::CommitToFile(const SavedGameMetadata& file, const std::string& dataString) {
    // The text is stored byte for byte, so "abc" becomes 3 bytes and LoadFromCloud rebuilds the
    // same string without any decoding.
    std::vector<uint8_t> bytes(dataString.begin(), dataString.end());
    if (bytes.empty()) {
        engine::Log::Error("AndroidCloudService. SaveToCloud. bytes is empty");
        return;
    }
    SavedGameMetadataUpdate update;
    // OpenFile settles conflicts by longest played time, so this number weighs on which copy
    // survives. Without a play-time source it is 0, which loses to a copy with even one second
    // recorded.
    update.playedTimeSeconds = GetPlayTimeAction ? GetPlayTimeAction() : 0;
    update.description = fmt::format("Saved game at {0}", _utcNowText());
    engine::Log::Info(fmt::format("AndroidCloudService. CommitUpdate. File name: '{0}'. Bytes count: bytes{1}",
                                  file.filename, bytes.size()));
    // bytes is moved away here, which is why its size is logged beforehand. The callback captures
    // nothing and only logs, so it needs no lifetime token.
    _client->CommitUpdate(file, update, std::move(bytes), [](SavedGameRequestStatus status, const SavedGameMetadata&) {
        engine::Log::Info(
            fmt::format("AndroidCloudService. CommitUpdate finished. Result: {0}", SavedGameRequestStatusName(status)));
    });
}

// The callback runs only when both the open and the read succeed. A failed status at either step
// ends the request without calling it, so an empty text means an empty slot and not an error.
void AndroidCloudService::LoadFromCloud(TextCallback callback) {
    if (!CheckLoaded()) return;
    engine::Log::Info("AndroidCloudService. LoadFromCloud");
    std::weak_ptr<char> alive = _lifetime.Token();
    OpenFile([this, alive, callback](SavedGameRequestStatus status, const SavedGameMetadata& file) {
        if (alive.expired() || status != SavedGameRequestStatus::Success) return;
        _client->ReadBinaryData(file, [alive, callback](SavedGameRequestStatus readStatus,
                                                        const std::optional<std::vector<uint8_t>>& bytes) {
            if (alive.expired()) return;
            engine::Log::Info(fmt::format("AndroidCloudService. ReadBinaryData. Result: {0}",
                                          SavedGameRequestStatusName(readStatus)));
            if (readStatus != SavedGameRequestStatus::Success) return;
            // A successful read may still bring no buffer at all or one of zero length; the two
            // differ only in the log line, and the caller gets empty text for both.
            if (!bytes) {
                engine::Log::Info("AndroidCloudService. ReadBinaryData. is null");
                if (callback) callback({});
                return;
            }
            if (bytes->empty()) {
                engine::Log::Info("AndroidCloudService. ReadBinaryData. Length is zero");
                if (callback) callback({});
                return;
            }
            if (callback) callback(std::string(bytes->begin(), bytes->end()));
        });
    });
}

void AndroidCloudService::DeleteCloudData() { CheckLoaded(); }

}  // namespace social
