#pragma once
// The application object: created once per process from the application template, it survives
// every scene change, starts the services in a fixed order, loads the saved game, runs the
// post-start steps and saves when the application is paused or quits. The game's own application
// object derives from it and extends the virtual steps.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "rules/save/Dictionary.h"

namespace services {
class AdManager;
class AnalyticsManager;
class AudioManager;
class BillingManager;
class GdprManager;
class Localization;
class NetworkManager;
class NotificationManager;
class RemoteConfiguration;
class TimeManager;
}  // namespace services
class UIManager;
namespace services {
class MainThreadExecutor;
class GameSavingLogic;
class IGameLogger;
class ISaveStorage;
class ITextDownloader;
}  // namespace services

class Game : public engine::Component {
public:
    // The service managers. Configuration of the application template; a manager left empty is
    // skipped at every step that would use it.
    struct Managers {
        engine::Ref<services::AdManager> adManager;
        engine::Ref<services::AnalyticsManager> analyticsManager;
        engine::Ref<services::AudioManager> audioManager;
        engine::Ref<services::BillingManager> billingManager;
        engine::Ref<services::GdprManager> gdprManager;
        engine::Ref<services::Localization> localization;
        engine::Ref<services::NetworkManager> networkManager;
        engine::Ref<services::NotificationManager> notificationManager;
        engine::Ref<services::RemoteConfiguration> remoteConfiguration;
        engine::Ref<services::TimeManager> timeManager;
        engine::Ref<UIManager> uiManager;
        engine::Ref<services::MainThreadExecutor> mainThreadExecutor;
    };

    Game();
    ~Game() override;

    // The single application object; null until the first one is created.
    static Game* Instance() { return _instance; }

    void SetManagers(const Managers& managers) { _managers = managers; }

    // The creation handler: the first application object becomes the Instance and survives scene
    // changes; any later one destroys itself.
    void Awake() override;
    // Start-up: Init, PostInit, loading the saved game, PostStartGame.
    void Start() override;
    void OnDestroy() override;
    // Nothing happens until start-up has finished. Pausing saves locally.
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;
    // Tells the player once when the store stops taking saves (again after it has taken one since).
    void Update() override;

    virtual SaveDictionary SaveToDictionary();
    // data may be null (nothing to load).
    virtual void LoadFromDictionary(const SaveDictionary* data);
    // Both save locally and return the saved text, or empty text when nothing was saved.
    virtual std::string SaveGameFull();
    virtual std::string SaveGameToPreferences();
    bool CanSave();
    void LoadGameFromPreferences();

    // "[Tag]. message" through the logger; nothing before the logger exists.
    void Log(std::string_view message);
    void LogError(std::string_view message);

    void OnPurchaseSucceed(const std::string& productId, int totalPurchaseCount);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);

    bool IsInitialized() const { return _isInitialized; }
    bool IsLoadSuccess() const { return _isLoadSuccess; }
    // Stored data that could not be read was kept aside at this start (the player is told).
    bool IsStoredDataKept() const { return _storedDataKept; }
    // Whether what the player does now reaches the disk: saving is on and the store takes writes.
    bool IsProgressKept() const;
    const std::string& Tag() const { return _tag; }

protected:
    virtual void Init();
    virtual void PostInit() {}
    virtual void PostStartGame();

    const Managers& GetManagers() const { return _managers; }
    services::IGameLogger* Logger() const { return _logger.get(); }
    services::GameSavingLogic* SavingLogic() const { return _savingLogic.get(); }
    // Where the saved game lives: the runtime's stored preferences.
    virtual std::unique_ptr<services::ISaveStorage> CreateSaveStorage();

private:
    // The start-up, post-start and pause steps of the scene's services (GameServiceSlots.cpp); each returns
    // at once where the scene has no such manager (tests, tools, the level started on its own).
    void InitConsent();
    void InitAudio();
    void InitAds();
    void InitUserInterface();
    void InitBilling();
    void WireServiceEvents();
    void PostStartNotifications();
    void PostStartAudio();
    void PauseNotifications(bool isPaused);
    void QuitNotifications();
    void RefreshUserInterface();
    void ShowPurchaseIsFailed(const std::string& reason);
    void ShowOldProgressKept();
    void ShowProgressNotKept();
    SaveDictionary BillingToDictionary();
    void BillingFromDictionary(const SaveDictionary* billing);

    std::unique_ptr<services::ITextDownloader> CreateTextDownloader();
    std::string SaveLocally();

    static inline Game* _instance = nullptr;
    Managers _managers;
    std::unique_ptr<services::GameSavingLogic> _savingLogic;
    bool _isLoadSuccess = false;
    bool _storedDataKept = false;
    bool _isInitialized = false;
    bool _toldProgressNotKept = false;
    std::unique_ptr<services::IGameLogger> _logger;
    std::string _tag;
};
