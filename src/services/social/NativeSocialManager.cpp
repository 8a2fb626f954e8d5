/*
 * Routes the game's calls to four platform services, held by a single component that survives
 * scene loads. Init takes ownership of the services and subscribes to two of them; until it has
 * succeeded, most calls only log an error. A successful sign-in with cloud saves on asks the cloud
 * service for its data, and that service's ready event opens the gate for cloud reads, writes and
 * deletes.
 */
#include "services/social/NativeSocialManager.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace services {

// Clears the shared pointer only when it points here, so the end of a rejected duplicate leaves
// the live manager reachable.
NativeSocialManager::~NativeSocialManager() {
    if (_instance == this) _instance = nullptr;
}

void NativeSocialManager::Awake() {
    // The first manager to wake wins. A later one destroys its own object and returns before it
    // can claim the shared pointer.
    if (_instance && _instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    _instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void NativeSocialManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void NativeSocialManager::Init(social::ICloudService::PlayTimeAction getPlayTimeAction, bool useCloudSaves) {
    _useCloudSaves = useCloudSaves;
    social::SocialServices services =
        _overrideServices ? std::move(*_overrideServices) : social::CreatePlatformSocialServices();
    // A moved-from optional still counts as holding a value, here four null pointers. Without the
    // reset, another Init would pick those up instead of the platform's services.
    _overrideServices.reset();
    _loginService = std::move(services.login);
    _achievementService = std::move(services.achievements);
    _leaderboardService = std::move(services.leaderboards);
    _cloudService = std::move(services.cloud);
    if (!_loginService || !_achievementService || !_leaderboardService || !_cloudService) {
        engine::Log::Error("NativeSocialManager. A social service is missing; the player services stay off");
        return;
    }

    // Both handlers are connected before either service is initialized, so an event raised during
    // Initialize is not lost.
    UntilDestroyed(_loginService->SingedInEvent.Connect(this, &NativeSocialManager::OnSignedIn));
    UntilDestroyed(_cloudService->CloudDataLoadedEvent.Connect(this, &NativeSocialManager::CloudDataLoaded));
    _loginService->Initialize(useCloudSaves);
    _cloudService->Initialize(std::move(getPlayTimeAction));
    // Set last: a true flag means all four pointers are non-null, which lets the calls behind
    // CheckInitialized use them unchecked.
    _isInitialized = true;
}

void NativeSocialManager::PostStartGame() { SignIn(); }

void NativeSocialManager::OnSignedIn(bool success) {
    engine::Log::Info(fmt::format("OnSignedIn. Result: {0}", success ? "True" : "False"));
    if (success && _useCloudSaves) _cloudService->RequestCloudData();
}

void NativeSocialManager::CloudDataLoaded() {
    // The flag goes up before the event, so a handler may load or save at once; in the reverse
    // order its call would be turned away.
    _isCloudDataLoaded = true;
    CloudDataLoadedEvent.Invoke();
}

bool NativeSocialManager::CheckInitialized() const {
    if (_isInitialized) return true;
    engine::Log::Error("NativeSocial is not initialized");
    return false;
}

// Sign-in has no readiness message of its own: before Init there is simply no service to ask.
void NativeSocialManager::SignIn() {
    if (_loginService) _loginService->SignIn();
}

void NativeSocialManager::SignOut() {
    if (_loginService) _loginService->SignOut();
}

bool NativeSocialManager::IsSignedIn() { return _loginService && _loginService->IsSignedIn(); }

void NativeSocialManager::ShowAchievements() {
    if (CheckInitialized()) _achievementService->ShowAchievements();
}

bool NativeSocialManager::HasAchievementsScreen() const {
    // Tests the flag directly, since CheckInitialized would log an error for what is only a
    // question.
    return _isInitialized && _achievementService && _achievementService->HasAchievementsScreen();
}

void NativeSocialManager::Unlock(const std::string& achievementsId) {
    if (CheckInitialized()) _achievementService->Unlock(achievementsId);
}

void NativeSocialManager::SetProgress(const std::string& achievementsId, float progress) {
    if (CheckInitialized()) _achievementService->SetProgress(achievementsId, progress);
}

void NativeSocialManager::SetLeaderboardScore(const std::string& leaderboardId, int64_t score) {
    if (!CheckInitialized()) return;
    // An empty identifier is refused here but not when showing: a score of 1200 for "" is logged
    // and dropped, while ShowLeaderboard("") opens the full list.
    if (leaderboardId.empty()) {
        engine::Log::Error("leaderboardId is empty");
        return;
    }
    _leaderboardService->SetLeaderboardScore(leaderboardId, score);
}

void NativeSocialManager::ShowLeaderboard(const std::string& leaderboardId) {
    if (!CheckInitialized()) return;
    if (leaderboardId.empty())
        _leaderboardService->ShowLeaderboard();
    else
        _leaderboardService->ShowLeaderboard(leaderboardId);
}

void NativeSocialManager::ShowLeaderboard() {
    if (CheckInitialized()) _leaderboardService->ShowLeaderboard();
}

void NativeSocialManager::SaveToCloud(social::ICloudData& cloudData) {
    if (!CheckInitialized()) return;
    engine::Log::Info("NativeSocialManager. SaveToCloud");
    // Checked before SaveToString, so no text is built for a save that would be refused.
    if (!_isCloudDataLoaded) {
        engine::Log::Error("Cloud data not loaded");
        return;
    }
    _cloudService->SaveToCloud(cloudData.SaveToString());
}

void NativeSocialManager::LoadCloudText(social::ICloudService::TextCallback callback) {
    if (!CheckInitialized()) return;
    // The request is dropped, not queued; a caller that comes too early has to ask again after
    // CloudDataLoadedEvent.
    if (!_isCloudDataLoaded) {
        engine::Log::Info("Cloud data not loaded");
        return;
    }
    _cloudService->LoadFromCloud(std::move(callback));
}

void NativeSocialManager::DeleteCloudData() {
    if (!CheckInitialized()) return;
    if (_isCloudDataLoaded)
        _cloudService->DeleteCloudData();
    else
        engine::Log::Error("Cloud data not loaded");
}

}  // namespace services
