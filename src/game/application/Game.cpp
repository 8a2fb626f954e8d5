/*
 * Runs the life of the application object: it claims the single instance, brings the services up,
 * restores the saved game and writes it back on pause, quit and purchase. Start sets the order,
 * since loading needs the saving logic made in Init and the post-start messages need the load
 * result. _isLoadSuccess and _storedDataKept decide whether saving is allowed, and _isInitialized
 * holds back pause, quit and update until start-up is done. Saved data passes through the virtual
 * SaveToDictionary and LoadFromDictionary, where a derived game can add its own keys.
 */
#include "game/application/Game.h"

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "rules/progression/NumberText.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/core/EngineLogger.h"
#include "services/core/MainThreadExecutor.h"
#include "services/localization/Localization.h"
#include "services/network/ITextDownloader.h"
#include "services/network/NetworkManager.h"
#include "services/remote/RemoteConfiguration.h"
#include "services/saving/GameSavingLogic.h"
#include "services/time/TimeManager.h"

using namespace services;

Game::Game() = default;

// A duplicate destroyed in Awake also comes through here, so the pointer is cleared only by its
// owner.
Game::~Game() {
    if (_instance == this) _instance = nullptr;
}

void Game::Awake() {
    if (_instance && _instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    _instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void Game::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void Game::Start() {
    Init();
    PostInit();
    LoadGameFromPreferences();
    PostStartGame();
    // Set last, so a pause or quit arriving during start-up cannot write a half-loaded state over
    // the stored save.
    _isInitialized = true;
}

std::unique_ptr<ISaveStorage> Game::CreateSaveStorage() {
    auto* runtime = engine::Runtime::Instance();
    if (!runtime) return nullptr;
    return std::make_unique<PreferencesSaveStorage>(runtime->Prefs());
}

std::unique_ptr<ITextDownloader> Game::CreateTextDownloader() {
    NetworkManager* network = _managers.networkManager.Get();
    if (!network || !network->TextDownloaderFactory()) return nullptr;
    return network->TextDownloaderFactory()->CreateTextDownloader(_logger.get());
}

void Game::Init() {
    // The logger comes first because its raw pointer goes to the saving logic, the downloader and
    // the managers below.
    _logger = std::make_unique<EngineLogger>();
    _tag = ClassName();
    _savingLogic = std::make_unique<GameSavingLogic>(_logger.get(), CreateSaveStorage());
    std::unique_ptr<ITextDownloader> downloader = CreateTextDownloader();

    if (auto* time = _managers.timeManager.Get()) time->Init(_logger.get());
    InitConsent();
    if (auto* remote = _managers.remoteConfiguration.Get())
        remote->Init(_logger.get(), std::move(downloader), _managers.networkManager.Get());
    InitAudio();
    InitAds();
    if (auto* analytics = _managers.analyticsManager.Get()) analytics->Init(_logger.get());
    InitUserInterface();
    InitBilling();
    WireServiceEvents();
}

void Game::LoadGameFromPreferences() {
    Log("Start Loading Game");
    _isLoadSuccess = _savingLogic && _savingLogic->TryLoadGameFromPreferences(
                                         [this](const SaveDictionary& data) { LoadFromDictionary(&data); });
    if (_isLoadSuccess) return;
    // With a backup key the unreadable save has been put aside, so later saves may overwrite the
    // main one; with an empty key this step leaves saving off.
    const std::string kept = _savingLogic ? _savingLogic->KeptBackupKey() : std::string();
    if (kept.empty()) {
        Log("Loading is failed. Saving will be skipped. All next progress will be lost.");
    } else {
        _storedDataKept = true;
        Log("Loading is failed. The stored save is kept as '" + kept + "'; saving goes on.");
    }
}

void Game::PostStartGame() {
    // Files put aside by the preferences count as well, even when the load itself succeeded; the
    // flag both allows saving and brings up the message.
    if (auto* runtime = engine::Runtime::Instance(); runtime && !runtime->Prefs().FilesKeptAside().empty())
        _storedDataKept = true;
    if (_storedDataKept) ShowOldProgressKept();
    if (auto* remote = _managers.remoteConfiguration.Get()) remote->PostStartGame();
    PostStartNotifications();
    PostStartAudio();
    if (auto* localization = _managers.localization.Get()) localization->PostStartGame();
}

void Game::OnApplicationPause(bool isPaused) {
    if (!_isInitialized) return;
    if (isPaused) SaveGameToPreferences();
    PauseNotifications(isPaused);
}

void Game::Update() {
    auto* runtime = engine::Runtime::Instance();
    if (!_isInitialized || !runtime) return;
    const bool failing = runtime->Prefs().StoreFailing();
    // Reports the change from working to failing: for failing = no, yes, yes, no, yes the player
    // is told at the second and fifth update.
    if (failing && !_toldProgressNotKept) {
        LogError("Stored preferences cannot be written; the player's progress is not kept");
        ShowProgressNotKept();
    }
    _toldProgressNotKept = failing;
}

bool Game::IsProgressKept() const {
    auto* runtime = engine::Runtime::Instance();
    return (_isLoadSuccess || _storedDataKept) && runtime && !runtime->Prefs().StoreFailing();
}

void Game::OnApplicationQuit() {
    if (!_isInitialized) return;
    SaveGameToPreferences();
    QuitNotifications();
}

SaveDictionary Game::SaveToDictionary() {
    SaveDictionary data = SaveDictionary::object();
    data["Billing"] = BillingToDictionary();
    return data;
}

void Game::LoadFromDictionary(const SaveDictionary* data) {
    const SaveDictionary* billing = nullptr;
    if (data && data->is_object()) {
        const auto it = data->find("Billing");
        // A missing or non-object entry leaves billing null, and the call below still runs, so the
        // store hears that there is nothing to load.
        if (it != data->end() && it->is_object()) billing = &*it;
    }
    BillingFromDictionary(billing);
}

bool Game::CanSave() {
    // After a failed load with nothing put aside, a save would replace stored data that may still
    // be recoverable with this session's fresh state.
    if (_isLoadSuccess || _storedDataKept) return true;
    Log("Skip saving because loading is failed.");
    return false;
}

std::string Game::SaveGameFull() { return SaveLocally(); }

// Never extended: the local-only save.
std::string Game::SaveGameToPreferences() { return SaveLocally(); }

std::string Game::SaveLocally() {
    if (!CanSave() || !_savingLogic) return {};
    std::string saveString = _savingLogic->SaveGameToString([this] { return SaveToDictionary(); });
    if (saveString.empty()) {
        Log("Skip saving because data is empty.");
        return {};
    }
    _savingLogic->SaveGameToPreferences(saveString);
    return saveString;
}

void Game::OnPurchaseSucceed(const std::string& productId, int totalPurchaseCount) {
    // Saved first, and through the virtual full save, so the purchase is stored before the
    // interface and analytics react.
    SaveGameFull();
    RefreshUserInterface();
    if (auto* analytics = _managers.analyticsManager.Get()) {
        analytics->FinishPurchase(productId);
        analytics->LogEvent("Billing", "TotalPurchasesCount", progression::IntText(totalPurchaseCount));
    }
}

void Game::OnPurchaseFailed(const std::string&, const std::string& reason) { ShowPurchaseIsFailed(reason); }

void Game::Log(std::string_view message) {
    if (_logger) _logger->Log("[" + _tag + "]. " + std::string(message));
}

void Game::LogError(std::string_view message) {
    if (_logger) _logger->LogError(this, "[" + _tag + "]. " + std::string(message));
}
