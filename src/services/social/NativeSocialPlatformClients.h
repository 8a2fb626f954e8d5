#pragma once
// What the Android and iOS social services need of the platform libraries (Play Games client,
// Game Center, the iCloud key-value store), named as calls of our own. The mobile builds implement
// these over the real libraries; tests drive the services through scripted fakes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace social {

// --- Play Games (Android) ---

enum class SavedGameRequestStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
std::string_view SavedGameRequestStatusName(SavedGameRequestStatus status);

enum class SavedGameDataSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class SavedGameConflictStrategy { UseLongestPlaytime, UseOriginal, UseUnmerged };

struct PlayGamesClientConfiguration {
    bool enableSavedGames = false;
};

struct SavedGameMetadata {
    std::string filename;
    double totalTimePlayedSeconds = 0;
    std::string description;
};

struct SavedGameMetadataUpdate {
    int64_t playedTimeSeconds = 0;
    std::string description;
};

class IPlayGamesClient {
public:
    using SignInCallback = std::function<void(bool success)>;
    using OpenCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    using CommitCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    // nullopt: the file has no data at all; an empty vector: data of length zero.
    using ReadCallback = std::function<void(SavedGameRequestStatus, const std::optional<std::vector<uint8_t>>&)>;

    virtual ~IPlayGamesClient() = default;
    virtual void InitializeInstance(const PlayGamesClientConfiguration& configuration) = 0;
    virtual void SetDebugLogEnabled(bool enabled) = 0;
    // Makes the client the engine's social platform.
    virtual void Activate() = 0;
    virtual void Authenticate(bool silent, SignInCallback callback) = 0;
    virtual void SignOut() = 0;
    virtual bool IsLocalUserAuthenticated() = 0;

    virtual void ShowAchievementsUI() = 0;
    // Outcomes of reports are not used.
    virtual void ReportProgress(const std::string& achievementId, double progress) = 0;
    virtual void ReportScore(int64_t score, const std::string& leaderboardId) = 0;
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
    virtual void ShowAllLeaderboardsUI() = 0;

    virtual void OpenWithAutomaticConflictResolution(const std::string& filename, SavedGameDataSource source,
                                                     SavedGameConflictStrategy strategy, OpenCallback callback) = 0;
    virtual void CommitUpdate(const SavedGameMetadata& file, const SavedGameMetadataUpdate& update,
                              std::vector<uint8_t> bytes, CommitCallback callback) = 0;
    virtual void ReadBinaryData(const SavedGameMetadata& file, ReadCallback callback) = 0;
};

// --- Game Center (iOS) ---

class IGameCenterClient {
public:
    using SignInCallback = std::function<void(bool success)>;

    virtual ~IGameCenterClient() = default;
    virtual void Authenticate(SignInCallback callback) = 0;
    virtual bool IsLocalUserAuthenticated() = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress) = 0;
    virtual void ReportScore(int64_t score, const std::string& leaderboardId) = 0;
    virtual void ShowLeaderboardUI() = 0;
};

// --- iCloud key-value store (iOS native bridge) ---

class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual bool Delete(const std::string& key) = 0;
};

// Outside iOS there is no store: writes and deletes answer false, reads give empty text.
class NoKeyValueStore final : public IKeyValueStore {
public:
    bool SetString(const std::string&, const std::string&) override { return false; }
    std::string GetString(const std::string&) override { return {}; }
    bool Delete(const std::string&) override { return false; }
};

}  // namespace social

namespace social {

// Provided by the mobile builds, over the real libraries.
#if defined(__ANDROID__)
std::shared_ptr<IPlayGamesClient> PlatformPlayGamesClient();
#elif defined(HEXFIT_IOS)
std::shared_ptr<IGameCenterClient> PlatformGameCenterClient();
std::shared_ptr<IKeyValueStore> PlatformKeyValueStore();
#endif

}  // namespace social
