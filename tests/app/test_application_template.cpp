// The application template as the game builds it: the Initializer of the first scene makes one
// application object with its managers, wired and started, and later scenes add none.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/ApplicationTemplate.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "game/application/Game.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/audio/Sound.h"
#include "services/core/Initializer.h"
#include "services/localization/Localization.h"
#include "services/network/NetworkManager.h"
#include "services/remote/RemoteConfiguration.h"
#include "services/store/BillingManager.h"
#include "services/time/TimeManager.h"
#include "support/LoopbackAddresses.h"

using namespace services;

namespace {

TEST(ApplicationTemplate, FirstSceneMakesOneStartedApplicationObject) {
    engine::Log::SetQuiet(true);
    const testsupport::LoopbackAddresses loopback;
    engine::HeadlessHost host;
    ASSERT_TRUE(host.Ok());
    Initializer::ResetForNewRuntime();
    host.Rt().RegisterScene(0, "Home", [] { app::PlaceInitializer(); });
    host.Rt().RegisterScene(1, "Other", [] { app::PlaceInitializer(); });
    host.Rt().LoadSceneNow(0);
    host.Step(2);

    Game* game = Game::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->gameObject().Name(), "Application");
    EXPECT_TRUE(game->IsInitialized());
    EXPECT_TRUE(game->IsLoadSuccess());
    ASSERT_NE(TimeManager::Instance(), nullptr);
    ASSERT_NE(RemoteConfiguration::Instance(), nullptr);
    ASSERT_NE(NetworkManager::Instance(), nullptr);
    ASSERT_NE(Localization::Instance(), nullptr);
    ASSERT_NE(AudioManager::Instance(), nullptr);
    EXPECT_TRUE(AudioManager::Instance()->IsPostStartGameFinished());
    EXPECT_NE(Sound::Instance(), nullptr);
    ASSERT_NE(AnalyticsManager::Instance(), nullptr);
    EXPECT_TRUE(AnalyticsManager::Instance()->IsInitialized());
    EXPECT_EQ(AnalyticsManager::Instance()->ActiveServices().size(), 2u);
    EXPECT_NE(NetworkManager::Instance()->TextDownloaderFactory(), nullptr);
    EXPECT_EQ(RemoteConfiguration::Instance()->ConfigurationUrl(), "http://127.0.0.1:9/games/remote_configs_desktop");
    // Headless runs answer time from the device clock alone.
    ASSERT_EQ(TimeManager::Instance()->SortedEntities().size(), 1u);
    EXPECT_EQ(TimeManager::Instance()->SortedEntities()[0]->EntityName(), "SystemTime");

    // The managers the game starts are the single instances everyone else reaches; a second ad or
    // billing manager would stay unstarted behind Instance() and refuse every video and purchase.
    ASSERT_NE(AdManager::Instance(), nullptr);
    EXPECT_TRUE(AdManager::Instance()->IsInitialized());
    ASSERT_NE(BillingManager::Instance(), nullptr);
    EXPECT_NE(BillingManager::Instance()->ActiveBilling(), nullptr);
    std::vector<AdManager*> adManagers;
    game->gameObject().GetComponentsInChildren(adManagers, true);
    EXPECT_EQ(adManagers.size(), 1u);
    std::vector<BillingManager*> billingManagers;
    game->gameObject().GetComponentsInChildren(billingManagers, true);
    EXPECT_EQ(billingManagers.size(), 1u);

    host.Rt().LoadScene(1);
    host.Step(2);
    EXPECT_EQ(Game::Instance(), game);
    int applicationObjects = 0;
    for (const auto& root : host.Rt().Roots())
        if (root->GetComponent<Game>()) ++applicationObjects;
    EXPECT_EQ(applicationObjects, 1);

    game->OnApplicationQuit();
    EXPECT_FALSE(host.Rt().Prefs().GetString("save").empty());
}

}  // namespace
