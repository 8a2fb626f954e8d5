// The start-up, pause and purchase steps of the services the application template sets.
// Each step sits at its place in the order and returns at once while its manager is empty.
#include "game/application/Game.h"

#include "dialogs/views/UIManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/consent/GdprManager.h"
#include "services/core/IAdsUIManager.h"
#include "services/core/MainThreadExecutor.h"
#include "services/localization/Localization.h"
#include "services/network/NetworkManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/remote/RemoteConfiguration.h"
#include "services/store/BillingManager.h"

using namespace services;

namespace {

// The ad manager's user messages come from the UI manager.
IAdsUIManager* AdsUIManagerOf(UIManager* uiManager) { return uiManager; }

}  // namespace

// Start-up step 5.
void Game::InitConsent() {
    if (GdprManager* gdpr = GetManagers().gdprManager.Get()) gdpr->Init(Logger());
}

// Start-up step 7.
void Game::InitAudio() {
    if (AudioManager* audio = GetManagers().audioManager.Get()) audio->Init(Logger());
}

// Start-up step 8.
void Game::InitAds() {
    const Managers& m = GetManagers();
    AdManager* ads = m.adManager.Get();
    if (!ads) return;
    ads->Init(Logger(), m.mainThreadExecutor.Get(), AdsUIManagerOf(m.uiManager.Get()), m.networkManager.Get(),
              m.remoteConfiguration.Get());
}

// Start-up step 10.
void Game::InitUserInterface() {
    const Managers& m = GetManagers();
    if (UIManager* ui = m.uiManager.Get()) ui->Init(Logger(), m.localization.Get());
}

// Start-up step 11; "---" stands where a product has no price.
void Game::InitBilling() {
    const Managers& m = GetManagers();
    BillingManager* billing = m.billingManager.Get();
    if (!billing) return;
    billing->Init(Logger(), m.localization.Get(), m.networkManager.Get(), "---");
}

// Start-up step 12.
void Game::WireServiceEvents() {
    const Managers& m = GetManagers();
    if (!m.billingManager && !m.adManager) return;
    AnalyticsManager* analytics = m.analyticsManager.Get();
    if (BillingManager* billing = m.billingManager.Get()) {
        if (analytics) UntilDestroyed(billing->StartPurchaseEvent.Connect(analytics, &AnalyticsManager::StartPurchase));
        UntilDestroyed(billing->PurchaseSucceedEvent.Connect(this, &Game::OnPurchaseSucceed));
        UntilDestroyed(billing->PurchaseFailedEvent.Connect(this, &Game::OnPurchaseFailed));
    }
    if (AdManager* ads = m.adManager.Get()) {
        AudioManager* audio = m.audioManager.Get();
        if (audio) UntilDestroyed(ads->OnVideoStartedEvent.Connect(audio, &AudioManager::OnAdVideoStarted));
        if (analytics)
            UntilDestroyed(ads->OnConcreteVideoStartedEvent.Connect(analytics, &AnalyticsManager::ShowAdEvent));
        if (audio) UntilDestroyed(ads->OnVideoEndedEvent.Connect(audio, &AudioManager::OnAdVideoEnded));
    }
}

void Game::PostStartNotifications() {
    const Managers& m = GetManagers();
    if (NotificationManager* notifications = m.notificationManager.Get())
        notifications->PostStartGame(Logger(), m.localization.Get());
}

void Game::PostStartAudio() {
    if (AudioManager* audio = GetManagers().audioManager.Get()) audio->PostStartGame();
}

void Game::PauseNotifications(bool isPaused) {
    if (NotificationManager* notifications = GetManagers().notificationManager.Get()) notifications->OnPause(isPaused);
}

void Game::QuitNotifications() {
    if (NotificationManager* notifications = GetManagers().notificationManager.Get()) notifications->OnQuit();
}

// After a purchase.
void Game::RefreshUserInterface() {
    if (UIManager* ui = GetManagers().uiManager.Get()) ui->Refresh();
}

// When the store cannot be written.
void Game::ShowProgressNotKept() {
    if (UIManager* ui = GetManagers().uiManager.Get()) ui->ShowProgressNotKept();
}

// When old progress could not be read and was kept aside.
void Game::ShowOldProgressKept() {
    if (UIManager* ui = GetManagers().uiManager.Get()) ui->ShowOldProgressKept();
}

void Game::ShowPurchaseIsFailed(const std::string& reason) {
    if (UIManager* ui = GetManagers().uiManager.Get()) ui->ShowPurchaseIsFailed(reason);
}

// The store's own dictionary; an empty object while there is no store, so "Billing" is always written.
SaveDictionary Game::BillingToDictionary() {
    if (BillingManager* billing = GetManagers().billingManager.Get()) return billing->SaveToDictionary();
    return SaveDictionary::object();
}

// BillingManager.LoadFromDictionary(billing); billing is null when the key is missing or no dictionary.
void Game::BillingFromDictionary(const SaveDictionary* billing) {
    if (BillingManager* manager = GetManagers().billingManager.Get()) manager->LoadFromDictionary(billing);
}
