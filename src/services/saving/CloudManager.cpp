/*
 * Compares the progress in the platform cloud with the running game and moves the saved game in
 * one direction or the other. Init connects the cloud-ready event, which leads through
 * OnCloudDataLoaded to LoadCloudSavesIfNeed; that path can only pull the cloud copy down.
 * SaveToCloud reads the cloud copy first, then either pulls it down or uploads. Both paths share
 * one comparison and change nothing until Init has run and the player is signed in.
 */
#include "services/saving/CloudManager.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "rules/save/DictionaryNumberText.h"
#include "services/platform/PlatformSettings.h"
#include "services/saving/CloudGameProgress.h"
#include "services/saving/CloudSaveData.h"
#include "services/social/NativeSocialManager.h"

namespace services {

CloudManager::~CloudManager() {
    // Only the registered instance clears the pointer. A duplicate removed by Awake also ends here
    // and must leave the first manager registered.
    if (_instance == this) _instance = nullptr;
}

void CloudManager::Awake() {
    // A second manager removes its own game object and returns before it registers or reads the
    // setting, so the first one stays in charge.
    if (_instance && _instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    _instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    _leaderBoardId = PlatformSettings::Get(LEADER_BOARD_ID_SETTING, LEADER_BOARD_ID_DEFAULT);
}

void CloudManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void CloudManager::Init(ICloudGameProgress* game) {
    engine::Log::Info("CloudManager. Initialize");
    _game = game;
    if (auto* social = NativeSocialManager::Instance()) {
        _cloudDataLoaded = social->CloudDataLoadedEvent.Connect(this, &CloudManager::OnCloudDataLoaded);
    } else {
        engine::Log::Error("CloudManager. No social manager; the cloud save stays inactive");
    }
    _isInitialized = true;
}

bool CloudManager::IsAuthenticated() {
    // Looked up at each call, so the answer follows the current state: false before Init, without
    // a social manager, or while signed out.
    auto* social = NativeSocialManager::Instance();
    return _isInitialized && social && social->IsSignedIn();
}

void CloudManager::OnCloudDataLoaded() {
    engine::Log::Info("CloudManager. OnCloudDataLoaded");
    if (auto* social = NativeSocialManager::Instance()) {
        engine::Ref<CloudManager> self(this);
        // The data arrives in a callback, so self is tested before use and LoadCloudSavesIfNeed
        // checks the sign-in at that moment.
        social->LoadCloudData<CloudSaveData>([self](CloudSaveData& data) {
            if (self) self->LoadCloudSavesIfNeed(data);
        });
    }
}

void CloudManager::LoadCloudSavesIfNeed(const CloudSaveData& cloudData) {
    if (!IsAuthenticated()) {
        engine::Log::Info("CloudLoad. Not IsAuthenticated");
        return;
    }
    // No save is under way here to supply a finished-map count, so 0 makes the comparison ask the
    // game.
    if (IsCloudProgressHigherThenLocal(cloudData, 0)) {
        engine::Log::Info("CloudLoad. LoadFromCloud");
        LoadFromCloud(cloudData);
    } else {
        engine::Log::Info("CloudLoad. not need to load from cloud");
    }
}

void CloudManager::SaveToCloud(const std::string& saveString, double totalTime, int32_t score,
                               int32_t mapsFinishedCount) {
    engine::Log::Info("SaveToCloud. SaveToCloud");
    if (!IsAuthenticated()) {
        engine::Log::Info("SaveToCloud. Not IsAuthenticated");
        return;
    }
    auto* social = NativeSocialManager::Instance();
    engine::Ref<CloudManager> self(this);
    // Each read carries the values of the save that started it.
    social->LoadCloudData<CloudSaveData>(
        [self, saveString, totalTime, score, mapsFinishedCount](CloudSaveData& loaded) {
            if (!self) return;
            engine::Log::Info("SaveToCloud. loadedCloudData is loaded");
            // Comparing before the upload keeps progress that is ahead in the cloud from being
            // overwritten. In that case the values of this save are not sent.
            if (self->IsCloudProgressHigherThenLocal(loaded, mapsFinishedCount)) {
                engine::Log::Info("SaveToCloud. LoadFromCloud");
                self->LoadFromCloud(loaded);
                return;
            }
            engine::Log::Info(
                fmt::format("CloudSave. TotalScore: '{0}'. mapsFinishedCount: {1}", score, mapsFinishedCount));
            engine::Log::Info("CloudSave");
            CloudSaveData upload;
            upload.SaveString = saveString;
            upload.Time = totalTime;
            upload.Score = score;
            upload.MapsFinishedCount = mapsFinishedCount;
            if (auto* socialNow = NativeSocialManager::Instance()) socialNow->SaveToCloud(upload);
        });
}

// Tests score, then finished maps, then play time; the first lead found decides, and a lower cloud
// figure does not count against it. With score 100 against 200 and maps 12 against 10, the score
// test passes on and the maps test returns true.
bool CloudManager::IsCloudProgressHigherThenLocal(const CloudSaveData& cloudData, int32_t mapsFinishedCount) {
    const int32_t localScore = _game ? _game->CurrentScore() : 0;
    engine::Log::Info(fmt::format("CloudCheck. cloudScore '{0}'. localScore '{1}'", cloudData.Score, localScore));
    if (cloudData.Score > localScore) return true;

    const int32_t localMaps = mapsFinishedCount != 0 ? mapsFinishedCount : (_game ? _game->FinishedLevelsCount() : 0);
    engine::Log::Info(fmt::format("CloudCheck. cloudMapsFinishedCount '{0}'. localMapsFinishedCount '{1}'",
                                  cloudData.MapsFinishedCount, localMaps));
    if (cloudData.MapsFinishedCount > localMaps) {
        engine::Log::Info("CloudCheck. cloudData.MapsFinishedCount > mapsFinishedCount");
        return true;
    }

    // Reached when the cloud leads in neither score nor maps. Cloud time 500 against 450 gives 50,
    // so the local game stays; a lead of exactly 60 is not enough either.
    const double delta = cloudData.Time - (_game ? _game->TotalPlayTimeSeconds() : 0);
    engine::Log::Info(fmt::format("CloudCheck. cloudDeltaTime '{0}'", NumberText::FormatGeneral(delta, 15)));
    return delta > CLOUD_TIME_ADVANTAGE_SECONDS;
}

void CloudManager::LoadFromCloud(const CloudSaveData& cloudData) {
    if (_game)
        _game->LoadFromCloud(cloudData.SaveString);
    else
        engine::Log::Error("CloudManager. No game to load the cloud copy into");
}

void CloudManager::SetLeaderboardScore(int32_t score) {
    if (_leaderBoardId.empty()) {
        engine::Log::Error("Wrong LEADER_BOARD_ID: " + _leaderBoardId);
        return;
    }
    if (auto* social = NativeSocialManager::Instance()) social->SetLeaderboardScore(_leaderBoardId, score);
}

void CloudManager::ShowLeaderboard() {
    auto* social = NativeSocialManager::Instance();
    if (!social) return;
    // A signed-out player gets the sign-in started instead, and this call does not open the board.
    // The identifier matters only on the signed-in branch.
    if (social->IsSignedIn()) {
        if (_leaderBoardId.empty()) {
            engine::Log::Error("Wrong LEADER_BOARD_ID: " + _leaderBoardId);
            return;
        }
        social->ShowLeaderboard(_leaderBoardId);
    } else {
        engine::Log::Info("ShowLeaderboard. Not IsSignedIn. Start SignIn");
        social->SignIn();
    }
}

void CloudManager::SignIn() {
    auto* social = NativeSocialManager::Instance();
    if (social && !social->IsSignedIn()) social->SignIn();
}

void CloudManager::SignOut() {
    auto* social = NativeSocialManager::Instance();
    if (social && social->IsSignedIn()) social->SignOut();
}

}  // namespace services
