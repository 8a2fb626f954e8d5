/*
 * Stands in for real player services by writing each request to the log. Login also keeps a
 * signed-in flag and raises its event from within SignIn, so code waiting for sign-in carries on
 * without a platform. The cloud service raises no event and answers no load, which keeps a caller
 * that waits for CloudDataLoadedEvent from going on to save. CreateDummySocialServices bundles the
 * four services for the caller to own.
 */
#include "services/social/DummySocialServices.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "rules/save/DictionaryNumberText.h"

namespace social {

void DummyLoginService::Initialize(bool useCloudSaves) {
    // The flag is turned into text by hand because fmt would print a bool in lower case, as true
    // or false.
    engine::Log::Info(
        fmt::format("DummyLoginService. Initialize. useCloudSaves: '{0}'", useCloudSaves ? "True" : "False"));
}

void DummyLoginService::SignIn() {
    engine::Log::Info("DummyLoginService. SignIn");
    // The flag is set first because handlers run inside the Invoke call and may ask IsSignedIn,
    // which has to be true by then.
    _isSignedIn = true;
    SingedInEvent.Invoke(true);
}

void DummyLoginService::SignOut() {
    engine::Log::Info("DummyLoginService. SignOut");
    _isSignedIn = false;
}

void DummyAchievementService::Initialize() { engine::Log::Info("DummyAchievementService. Initialize"); }

void DummyAchievementService::ShowAchievements() { engine::Log::Info("DummyAchievementService. ShowAchievements"); }

void DummyAchievementService::Unlock(const std::string& achievementsId) {
    engine::Log::Info("DummyAchievementService. Unlock '" + achievementsId + "'");
}

void DummyAchievementService::SetProgress(const std::string& achievementsId, float progress) {
    engine::Log::Info(fmt::format("DummyAchievementService. SetProgress '{0}' to {1}", achievementsId,
                                  NumberText::FormatGeneral(progress, 7)));
}

void DummyLeaderboardService::SetLeaderboardScore(const std::string& leaderboardId, int64_t score) {
    engine::Log::Info(fmt::format("DummyLeaderboardService. SetLeaderboardScore '{0}' to {1}", leaderboardId, score));
}

void DummyLeaderboardService::ShowLeaderboard(const std::string& leaderboardId) {
    engine::Log::Info("DummyLeaderboardService. ShowLeaderboard '" + leaderboardId + "'");
}

void DummyLeaderboardService::ShowLeaderboard() { engine::Log::Info("DummyLeaderboardService. ShowLeaderboard"); }

void DummyCloudService::Initialize(PlayTimeAction getPlayTimeAction) {
    GetPlayTimeAction = std::move(getPlayTimeAction);
    engine::Log::Info("DummyCloudService. Initialize");
}

// CloudDataLoadedEvent is left alone here; raising it would tell subscribers that there is cloud
// data to work with.
void DummyCloudService::RequestCloudData() { engine::Log::Info("DummyCloudService. LoadCloudData"); }

void DummyCloudService::SaveToCloud(const std::string& dataString) {
    engine::Log::Info("DummyCloudService. SaveToCloud: '" + dataString + "'");
}

// The callback is dropped without being called, so a caller must not wait for it.
void DummyCloudService::LoadFromCloud(TextCallback) { engine::Log::Info("DummyCloudService. LoadFromCloud"); }

void DummyCloudService::DeleteCloudData() { engine::Log::Info("DummyCloudService. DeleteCloudData"); }

// All four members have to be filled, because NativeSocialManager::Init refuses to start when one
// of them is null. A service added to SocialServices needs its dummy here too.
SocialServices CreateDummySocialServices() {
    SocialServices services;
    services.login = std::make_unique<DummyLoginService>();
    services.achievements = std::make_unique<DummyAchievementService>();
    services.leaderboards = std::make_unique<DummyLeaderboardService>();
    services.cloud = std::make_unique<DummyCloudService>();
    return services;
}

}  // namespace social
