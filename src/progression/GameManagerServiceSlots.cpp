// GameManager's calls into services that have not joined the program yet. Each sits at its place in
// the start-up, post-start, save and load order and is skipped while its service is absent; a
// service joins by making its call here.
#include "progression/GameManager.h"
#include "progression/ServiceSlots.h"

// Init: CloudManager.Init.
void GameManager::InitCloudSave() {}

// Init: AchievementManager.Init.
void GameManager::InitAchievements() {}

// Init: NativeSocialManager.Init(GameHelper.GetCurrentSeconds as the play-time source, cloud saves on).
void GameManager::InitSocial() {}

// Init: OfferManager.Init.
void GameManager::InitOffers() {}

// Init: AdManager.OnVideoFinishedEvent → OnVideoFinished; BillingManager.PurchaseSucceedEvent →
// OnPurchaseSucceed2 (after the framework's own handler).
void GameManager::SubscribeServiceEvents() {}
void GameManager::UnsubscribeServiceEvents() {}

// Post-start: NativeSocialManager.PostStartGame, OfferManager.PostStartGame,
// AchievementManager.PostStartGame, OurGamesManager.PostStartGame.
void GameManager::PostStartSocial() {}
void GameManager::PostStartOffers() {}
void GameManager::PostStartAchievements() {}
void GameManager::PostStartOurGames() {}

// Consent routine: GdprManager tells whether the prompt was shown; without it nothing is asked.
bool GameManager::IsConsentPromptPending() { return !ServiceSlots::IsConsentPromptShown(); }
void GameManager::ShowConsentPrompt() { ServiceSlots::ShowGdprDialog(); }

// Full save: CloudManager.SaveToCloud(saveString, total play time, score, levels finished).
void GameManager::SaveToCloud(const std::string& /*saveString*/) {}

// Time correction: OfferManager.ProcessOffer(deltaSeconds) advances the offer timers.
void GameManager::ProcessOffers(int32_t /*deltaSeconds*/) {}

// After a purchase: UIManager.ShowSimpleMessage(message).
void GameManager::ShowSimpleMessage(const std::string& /*message*/) {}

// "achievs" and "offers": AchievementManager and OfferManager dictionaries. Until they exist, what a
// save held is written back unchanged.
SaveDictionary GameManager::AchievementsToDictionary() { return _achievementsData.value_or(SaveDictionary::object()); }
void GameManager::AchievementsFromDictionary(const SaveDictionary* data) {
    if (data) _achievementsData = *data;
}
SaveDictionary GameManager::OffersToDictionary() { return _offersData.value_or(SaveDictionary::object()); }
void GameManager::OffersFromDictionary(const SaveDictionary* data) {
    if (data) _offersData = *data;
}
