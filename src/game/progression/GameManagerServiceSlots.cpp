// GameManager's calls into the services around it, in one place. Each sits at its place in the start-up,
// post-start, save and load order and is skipped where its service is absent (tests, tools, a scene
// without it).
#include "game/progression/GameManager.h"

#include "dialogs/views/UIManager.h"
#include "engine/GameObject.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/ILeaderboardService.h"
#include "game/progression/OfferManager.h"
#include "game/progression/ServiceSlots.h"
#include "services/ads/AdManager.h"
#include "services/ourgames/OurGamesManager.h"
#include "services/saving/CloudGameProgress.h"
#include "services/saving/CloudManager.h"
#include "services/social/NativeSocialManager.h"
#include "services/store/BillingManager.h"

using namespace services;

namespace {

// The game as the cloud save sees it, and the score's way to the platform leaderboard. Lives on
// the application object, beside the game.
class GameCloudLink : public engine::Component, public ICloudGameProgress, public ILeaderboardService {
public:
    int32_t CurrentScore() override { return TheGame() ? TheGame()->ScoreController().Score() : 0; }
    int32_t FinishedLevelsCount() override { return TheGame() ? TheGame()->MapsFinishedCount() : 0; }
    double TotalPlayTimeSeconds() override { return TheGame() ? TheGame()->TotalTimeInGame() : 0; }
    void LoadFromCloud(const std::string& base64SaveJson) override {
        if (TheGame()) TheGame()->LoadFromCloud(base64SaveJson);
    }

    void SetLeaderboardScore(int32_t score) override {
        if (CloudManager* cloud = CloudManager::Instance()) cloud->SetLeaderboardScore(score);
    }
    void ShowLeaderboard() override {
        if (CloudManager* cloud = CloudManager::Instance()) cloud->ShowLeaderboard();
    }

    void OnDestroy() override {
        if (TheGame()) TheGame()->ScoreController().SetLeaderboard(nullptr);
    }

private:
    static GameManager* TheGame() { return GameManager::Instance(); }
};

}  // namespace

void GameManager::SetOurGamesManager(services::OurGamesManager* ourGamesManager) { _ourGamesManager = ourGamesManager; }

void GameManager::InitCloudSave() {
    CloudManager* cloud = CloudManager::Instance();
    if (!cloud) return;
    auto* link = gameObject().GetComponent<GameCloudLink>();
    if (!link) link = &gameObject().AddComponent<GameCloudLink>();
    cloud->Init(link);
    ScoreController().SetLeaderboard(link);
}

void GameManager::InitAchievements() {
    if (AchievementManager* achievements = AchievementManager::Instance()) achievements->Init();
}

// The play time comes from the game helper; cloud saves are on.
void GameManager::InitSocial() {
    NativeSocialManager* social = NativeSocialManager::Instance();
    if (!social) return;
    social->Init([this] { return GameHelper().GetCurrentSeconds(); }, true);
}

// The offers run on the time manager's once-a-second tick and start when the store is ready.
void GameManager::InitOffers() {
    if (OfferManager* offers = OfferManager::Instance())
        offers->Init(GetManagers().timeManager.Get(), GetManagers().billingManager.Get());
}

// OnPurchaseSucceed2 runs after the application's own purchase handler, connected at start-up.
void GameManager::SubscribeServiceEvents() {
    if (AdManager* ads = GetManagers().adManager.Get())
        UntilDestroyed(ads->OnVideoFinishedEvent.Connect(this, &GameManager::OnVideoFinished));
    if (BillingManager* billing = GetManagers().billingManager.Get())
        UntilDestroyed(billing->PurchaseSucceedEvent.Connect(this, &GameManager::OnPurchaseSucceed2));
}

void GameManager::PostStartSocial() {
    if (NativeSocialManager* social = NativeSocialManager::Instance()) social->PostStartGame();
}
void GameManager::PostStartOffers() {
    if (OfferManager* offers = OfferManager::Instance()) offers->PostStartGame();
}
void GameManager::PostStartAchievements() {
    if (AchievementManager* achievements = AchievementManager::Instance()) achievements->PostStartGame();
}
void GameManager::PostStartOurGames() {
    if (services::OurGamesManager* ourGames = OurGamesManager()) {
        ourGames->Init(Logger());
        ourGames->PostStartGame();
    }
}

// Consent routine: GdprManager tells whether the prompt was shown; without it nothing is asked.
bool GameManager::IsConsentPromptPending() { return !ServiceSlots::IsConsentPromptShown(); }
void GameManager::ShowConsentPrompt() { ServiceSlots::ShowGdprDialog(); }

void GameManager::SaveToCloud(const std::string& saveString) {
    if (CloudManager* cloud = CloudManager::Instance())
        cloud->SaveToCloud(saveString, TotalTimeInGame(), ScoreController().Score(), MapsFinishedCount());
}

// After a time correction the offer timers move on by the difference.
void GameManager::ProcessOffers(int32_t deltaSeconds) {
    if (OfferManager* offers = OfferManager::Instance()) offers->ProcessOffer(deltaSeconds);
}

// After a purchase.
void GameManager::ShowSimpleMessage(const std::string& message) {
    if (UIManager* ui = GetManagers().uiManager.Get()) ui->ShowSimpleMessage(message);
}

// "achievs" and "offers": AchievementManager and OfferManager dictionaries. Where a run has no such
// manager (the save tool), what the save held is written back unchanged.
SaveDictionary GameManager::AchievementsToDictionary() {
    if (const AchievementManager* achievements = AchievementManager::Instance())
        return achievements->SaveToDictionary();
    return _achievementsData ? *_achievementsData : SaveDictionary::object();
}
void GameManager::AchievementsFromDictionary(const SaveDictionary* data) {
    if (AchievementManager* achievements = AchievementManager::Instance())
        achievements->LoadFromDictionary(data);
    else if (data)
        _achievementsData = std::make_unique<SaveDictionary>(*data);
}
SaveDictionary GameManager::OffersToDictionary() {
    if (const OfferManager* offers = OfferManager::Instance()) return offers->SaveToDictionary();
    return _offersData ? *_offersData : SaveDictionary::object();
}
void GameManager::OffersFromDictionary(const SaveDictionary* data) {
    if (OfferManager* offers = OfferManager::Instance())
        offers->LoadFromDictionary(data);
    else if (data)
        _offersData = std::make_unique<SaveDictionary>(*data);
}
