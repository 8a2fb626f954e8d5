#pragma once
// Mirrors the saved game to the platform cloud. Each time the cloud data becomes ready and each time
// the game makes a full save, it compares the cloud copy with the game: a cloud copy that is ahead
// replaces the game (which restarts from its first scene), otherwise the local game is uploaded.
// It also forwards the score's leaderboard calls.
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace services {

class CloudSaveData;
class ICloudGameProgress;

class CloudManager : public engine::Component {
public:
    // The setting that holds the platform identifier of the score board.
    static constexpr const char* LEADER_BOARD_ID_SETTING = "leaderboard_id";
    static constexpr const char* LEADER_BOARD_ID_DEFAULT = "hexfit_score";
    // More extra play time than this in the cloud makes the cloud copy win.
    static constexpr double CLOUD_TIME_ADVANTAGE_SECONDS = 60;

    ~CloudManager() override;
    static CloudManager* Instance() { return _instance; }

    // game: where the progress figures come from and where a cloud copy goes. Not owned.
    void Init(ICloudGameProgress* game);
    bool IsAuthenticated();

    // After a successful local save.
    void SaveToCloud(const std::string& saveString, double totalTime, int32_t score, int32_t mapsFinishedCount);
    // The conflict rule; mapsFinishedCount 0 means "ask the game".
    bool IsCloudProgressHigherThenLocal(const CloudSaveData& cloudData, int32_t mapsFinishedCount);
    void LoadCloudSavesIfNeed(const CloudSaveData& cloudData);

    void SetLeaderboardScore(int32_t score);
    void ShowLeaderboard();
    void SignIn();
    void SignOut();

    // LEADER_BOARD_ID: read from the setting when the manager wakes.
    const std::string& LeaderBoardId() const { return _leaderBoardId; }
    void SetLeaderBoardId(std::string id) { _leaderBoardId = std::move(id); }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnCloudDataLoaded();
    void LoadFromCloud(const CloudSaveData& cloudData);

    static inline CloudManager* _instance = nullptr;
    bool _isInitialized = false;
    engine::Subscription _cloudDataLoaded;  // from the social manager, set by Init
    ICloudGameProgress* _game = nullptr;
    std::string _leaderBoardId = LEADER_BOARD_ID_DEFAULT;
};

}  // namespace services
