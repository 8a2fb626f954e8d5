// The start-up, pause and purchase steps of services that have not joined the program yet.
// Each step sits at its place in the order and returns at once while its manager is empty; a
// service joins by being set in the application template and making its call here.
#include "framework/Game.h"

// 5. Consent: GdprManager.Init(logger).
void Game::InitConsent() {
    if (!GetManagers().gdprManager) return;
}

// 7. Audio: AudioManager.Init(logger).
void Game::InitAudio() {
    if (!GetManagers().audioManager) return;
}

// 8. Ads: AdManager.Init(logger, MainThreadExecutor, UIManager as IAdsUIManager, NetworkManager as
// INetworkChecker, RemoteConfiguration).
void Game::InitAds() {
    if (!GetManagers().adManager) return;
}

// 10. User interface: UIManager.Init(logger, localization).
void Game::InitUserInterface() {
    if (!GetManagers().uiManager) return;
}

// 11. Store: BillingManager.Init(logger, localization, NetworkManager, priceNotFoundText "---").
void Game::InitBilling() {
    if (!GetManagers().billingManager) return;
}

// 12. Event wiring, in this order:
//   BillingManager.StartPurchaseEvent → AnalyticsManager.StartPurchase(productId)
//   BillingManager.PurchaseSucceedEvent → Game.OnPurchaseSucceed
//   BillingManager.PurchaseFailedEvent → Game.OnPurchaseFailed
//   AdManager.OnVideoStartedEvent → AudioManager.OnAdVideoStarted
//   AdManager.OnConcreteVideoStartedEvent → AnalyticsManager.ShowAdEvent(adPlace)
//   AdManager.OnVideoEndedEvent → AudioManager.OnAdVideoEnded
void Game::WireServiceEvents() {
    const Managers& m = GetManagers();
    if (!m.billingManager && !m.adManager) return;
}

// Post-start: NotificationManager.PostStartGame(logger, localization).
void Game::PostStartNotifications() {
    if (!GetManagers().notificationManager) return;
}

// Post-start: AudioManager.PostStartGame().
void Game::PostStartAudio() {
    if (!GetManagers().audioManager) return;
}

// Pause and resume: NotificationManager.OnPause(isPaused).
void Game::PauseNotifications(bool) {
    if (!GetManagers().notificationManager) return;
}

// After a purchase: UIManager.Refresh().
void Game::RefreshUserInterface() {
    if (!GetManagers().uiManager) return;
}

// A failed purchase: UIManager.ShowPurchaseIsFailed(reason).
void Game::ShowPurchaseIsFailed(const std::string&) {
    if (!GetManagers().uiManager) return;
}

// The store's own dictionary; an empty object while there is no store, so "Billing" is always written.
SaveDictionary Game::BillingToDictionary() {
    if (!GetManagers().billingManager) return SaveDictionary::object();
    return SaveDictionary::object();
}

// BillingManager.LoadFromDictionary(billing); billing is null when the key is missing or no dictionary.
void Game::BillingFromDictionary(const SaveDictionary*) {
    if (!GetManagers().billingManager) return;
}
