#include "app/ApplicationTemplate.h"

#include <filesystem>
#include <memory>

#include "app/PlatformServicesTemplate.h"
#include "app/RetentionServicesTemplate.h"
#include "dialogs/GameUIManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "game/progression/GameManager.h"
#include "screens/popups/LegalTextDialog.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EngineAnalytics.h"
#include "services/analytics/EngineAnalyticsFileModule.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "services/analytics/FirebaseAnalyticsDesktopSdk.h"
#include "services/audio/AudioManager.h"
#include "services/audio/Sound.h"
#include "services/consent/GdprManager.h"
#include "services/core/B64XSecurityModule.h"
#include "services/core/Initializer.h"
#include "services/core/MainThreadExecutor.h"
#include "services/localization/AssetLocalization.h"
#include "services/network/NetworkManager.h"
#include "services/network/WebRequestTextDownloaderFactory.h"
#include "services/platform/PlatformSettings.h"
#include "services/remote/RemoteConfiguration.h"
#include "services/time/ServerTimeEntity.h"
#include "services/time/SystemTimeEntity.h"
#include "services/time/TimeManager.h"

using namespace services;

namespace app {
namespace {

constexpr int SERVER_TIME_PRIORITY = 1;
constexpr int SYSTEM_TIME_PRIORITY = 0;

// Without a runtime, or with an empty data folder, the file goes to the working directory. With
// the data folder /tmp/try the result is /tmp/try/ followed by FILE_NAME.
std::string AnalyticsFilePath() {
    auto* runtime = engine::Runtime::Instance();
    const std::string dir = runtime && !runtime->DataDir().empty() ? runtime->DataDir() : ".";
    return (std::filesystem::path(dir) / EngineAnalyticsFileModule::FILE_NAME).string();
}

engine::Ref<TimeManager> AddTimeManager(engine::GameObject& root, NetworkManager& network) {
    auto& time = root.AddComponent<TimeManager>();
    std::vector<engine::Ref<TimeEntity>> entities;
    // Headless runs (tests, self-play) stay off the network, and a browser cannot ask a time server:
    // the device clock alone answers.
    const auto* runtime = engine::Runtime::Instance();
    const std::string ntpHost =
        PlatformSettings::Get(PlatformSettings::NTP_HOST, StandardServerTimeGetter::DEFAULT_POOL_HOST);
    if (!engine::platform::HasNetworkTime())
        engine::Log::Info("Network time is unavailable on this platform; the device clock is used");
    if (runtime && !runtime->IsHeadless() && !ntpHost.empty() && engine::platform::HasNetworkTime()) {
        auto& serverObject = engine::GameObject::Create("ServerTime", &root);
        auto& server = serverObject.AddComponent<ServerTimeEntity>(StandardServerTimeGetter(ntpHost));
        server.SetPriority(SERVER_TIME_PRIORITY);
        server.SetNetworkChecker(&network);
        entities.emplace_back(&server);
    }
    auto& systemObject = engine::GameObject::Create("SystemTime", &root);
    auto& system = systemObject.AddComponent<SystemTimeEntity>();
    system.SetPriority(SYSTEM_TIME_PRIORITY);
    entities.emplace_back(&system);
    time.SetEntities(std::move(entities));
    return &time;
}

engine::Ref<AnalyticsManager> AddAnalytics(engine::GameObject& root) {
    auto& analytics = root.AddComponent<AnalyticsManager>();
    auto& firebase = engine::GameObject::Create("FirebaseAnalytics", &root)
                         .AddComponent<FirebaseAnalytics>(std::make_unique<FirebaseAnalyticsDesktopSdk>());
    // The path is worked out once, here, from the data folder the runtime has at this moment.
    auto& engineAnalytics =
        engine::GameObject::Create("VexoAnalytics", &root)
            .AddComponent<EngineAnalytics>(std::make_unique<EngineAnalyticsFileModule>(AnalyticsFilePath()));
    // Takes the addresses of both services, so they have to be created first. They belong to child
    // objects of root, not to the manager's caller.
    analytics.SetServices({&firebase, &engineAnalytics});
    analytics.SetUseEventsLogging(false);
    return &analytics;
}

}  // namespace

engine::GameObject& InstantiateApplicationTemplate(engine::GameObject* parent) {
    engine::GameObject& root = engine::GameObject::Create("Application", parent);
    // The counters of the game state are protected through this module.
    root.AddComponent<B64XSecurityModule>();
    // The game's application object.
    auto& game = root.AddComponent<GameManager>();

    Game::Managers managers;
    auto& executor = root.AddComponent<MainThreadExecutor>();
    managers.mainThreadExecutor = &executor;

    auto& network = root.AddComponent<NetworkManager>();
    network.SetTextDownloaderFactory(std::make_shared<WebRequestTextDownloaderFactory>(executor.Queue()));
    managers.networkManager = &network;

    managers.timeManager = AddTimeManager(root, network);

    auto& remote = root.AddComponent<RemoteConfiguration>();
    if (auto url = PlatformSettings::Find(PlatformSettings::REMOTE_CONFIG_URL)) remote.SetOverridenRemoteUrl(*url);
    managers.remoteConfiguration = &remote;

    auto& audioObject = engine::GameObject::Create("Audio", &root);
    managers.audioManager = &AudioManager::AddTo(audioObject);
    // Full volume unless the player chose otherwise: the settings toggles read "on" only at 1.
    managers.audioManager->SetDefaultVolumes(1.0f, 1.0f);
    // The effect catalogue lives as long as the manager, so every scene's buttons and board can play.
    Sound::AddTo(audioObject);
    managers.analyticsManager = AddAnalytics(root);
    managers.localization = &root.AddComponent<AssetLocalization>();
    managers.gdprManager = &root.AddComponent<GdprManager>();
    // Without a web address set, the documents this build ships open in the game.
    managers.gdprManager->SetDocumentViewer(&ShowLegalDocument);
    // The player-facing service messages (no internet, no video, watch to the end, purchase failed).
    managers.uiManager = &root.AddComponent<GameUIManager>();
    managers.notificationManager = AddNotificationManager(root);
    managers.adManager = AddAdManager(root);
    managers.billingManager = AddBillingManager(root);
    // The cloud save and the social services are single instances beside the application object.
    AddSocialManagers();
    AddRetentionManagers(root, game);

    game.SetManagers(managers);
    return root;
}

// Creates only the Initializer object and gives it the build as a callback. The application is
// made when Initializer calls the lambda, under the parent passed in then; the returned root is
// dropped because the object tree already holds it.
void PlaceInitializer() {
    engine::GameObject::Create("Initializer").AddComponent<Initializer>([](engine::GameObject* parent) {
        InstantiateApplicationTemplate(parent);
    });
}

}  // namespace app
