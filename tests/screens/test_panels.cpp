// The progress panels: which counters a chest refreshes and where the sparks go, the hints panel's refresh
// rules and its one pending action, and the rewarded-video button over a real ad manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/Toast.h"
#include "dialogs/UiLayers.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/GameManager.h"
#include "screens/panels/CurrencyPanel.h"
#include "screens/panels/HintsAddPanel.h"
#include "screens/panels/RewardedVideoButton.h"
#include "services/ads/AdManager.h"
#include "services/core/B64XSecurityModule.h"
#include "services/core/MainThreadExecutor.h"
#include "services/localization/AssetLocalization.h"
#include "support/ScriptedAds.h"
#include "support/TestApplication.h"

using namespace services;

using namespace engine;

namespace {

// Long enough for every spark of one sparks routine.
constexpr double SPARKS_DONE =
    GameManager::SPARKS_FX_START_DELAY + GameManager::SPARKS_FX_NEXT_DELAY * GameManager::SPARKS_FX_COUNT + 0.1;

// Where each spark was placed, one entry per spark.
struct SparkRecorder {
    // The list only grows, so Routines counts sparks that have since been destroyed, while
    // RoutinesAt skips the references that have gone null.
    std::vector<Ref<GameObject>> sparks;
    // The returned function holds a pointer to this recorder, so the recorder has to stay alive
    // and in place as long as a panel may still make sparks from it.
    GameManager::SparksTemplate Template() {
        return [this]() -> GameObject* {
            GameObject& spark = GameObject::Create("Spark");
            sparks.emplace_back(&spark);
            return &spark;
        };
    }
    // Sparks routines that ran at the position (each places SPARKS_FX_COUNT sparks).
    int RoutinesAt(Vec3 position) const {
        // The division rounds down, so a routine that has placed only some of its sparks counts as
        // none. Tests therefore wait SPARKS_DONE before they ask.
        int count = 0;
        for (const auto& spark : sparks) {
            if (!spark) continue;
            const Vec3 at = spark->WorldPosition();
            // Positions match within 0.001 on x and y; depth is left out of the comparison.
            if (std::abs(at.x - position.x) < 1e-3f && std::abs(at.y - position.y) < 1e-3f) ++count;
        }
        return count / GameManager::SPARKS_FX_COUNT;
    }
    // Counts routines wherever they ran, which lets a test notice sparks at an unexpected place
    // that RoutinesAt would not report.
    int Routines() const { return static_cast<int>(sparks.size()) / GameManager::SPARKS_FX_COUNT; }
};

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.Ok());
        {
            Runtime::BuildBatch batch;
            testsupport::BuildTestApplication();
            canvas = &GameObject::Create("Canvas");
            canvas->localScale = {0.01f, 0.01f, 1};
            canvas->size = {720, 1280};
        }
        host.Step();
        game = GameManager::Instance();
        ASSERT_NE(game, nullptr);
    }

    HeadlessHost host;
    GameManager* game = nullptr;
    GameObject* canvas = nullptr;
};

// Sparks are expected at the object that holds the counter, not at the text itself, so the
// parent's position is the one to compare.
Vec3 CounterPlace(const Text* counter) { return counter->gameObject().Parent()->WorldPosition(); }

TEST_F(PanelTest, ChestRefreshesTheCountersItPaidAndSparksAtEach) {
    struct Case {
        const char* name;
        ChestReward reward;
        bool tokens, score, winAgain, expa;  // which counters sparkle
    };
    const Case cases[] = {
        {"double score and double keys", {ChestRewardType::x2Score, 1, true}, true, true, false, false},
        {"win again", {ChestRewardType::WinAgain, 1, false}, false, false, true, false},
        {"double experience", {ChestRewardType::x2Expa, 1, false}, false, false, false, true},
        {"hints with double keys", {ChestRewardType::Hints, 3, true}, true, false, false, false},
        {"score", {ChestRewardType::Score, 50, false}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SparkRecorder recorder;
        CurrencyPanel& panel = CurrencyPanel::Create(*canvas, {0, 0});
        panel.SetSparksTemplate(recorder.Template());
        host.Step();
        // What the chest paid, then its event: only the paid counters show the new numbers. Each count grows
        // by its own step (keys 1, score 2, win again 3, experience 4), so no two counters ever hold the
        // same number and a counter showing another's count shows a wrong one.
        game->Player().IncTokensX2();
        for (int i = 0; i < 2; ++i) game->Player().IncScoreX2();
        for (int i = 0; i < 3; ++i) game->Player().IncWinAgain();
        game->Player().AddExpaX2(4);
        const std::string before[] = {panel._tokensX2Text->GetText(), panel._scoreX2Text->GetText(),
                                      panel._winAgainText->GetText(), panel._expaX2Text->GetText()};
        game->FireChestOpenedEvent(c.reward);
        host.StepSeconds(SPARKS_DONE);

        const Text* counters[] = {panel._tokensX2Text, panel._scoreX2Text, panel._winAgainText, panel._expaX2Text};
        const int32_t counts[] = {game->Player().TokensX2Count(), game->Player().ScoreX2Count(),
                                  game->Player().WinAgainCount(), game->Player().ExpaX2Count()};
        const bool paid[] = {c.tokens, c.score, c.winAgain, c.expa};
        int expectedRoutines = 0;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(counters[i]->GetText(), paid[i] ? std::to_string(counts[i]) : before[i]);
            EXPECT_EQ(recorder.RoutinesAt(CounterPlace(counters[i])), paid[i] ? 1 : 0);
            expectedRoutines += paid[i];
        }
        EXPECT_EQ(recorder.Routines(), expectedRoutines);
        GameObject::Destroy(&panel.gameObject());
        host.Step();
    }
}

TEST_F(PanelTest, BoughtBoostersAndAClosedWinPopupRefreshTheCounters) {
    SparkRecorder recorder;
    CurrencyPanel& panel = CurrencyPanel::Create(*canvas, {0, 0});
    panel.SetSparksTemplate(recorder.Template());
    host.Step();
    game->Player().AddExpaX2(2);
    game->FireX2ExpaBoughtEvent();
    game->Player().AddTokensX2(3);
    game->FireX2TokensBoughtEvent();
    host.StepSeconds(SPARKS_DONE);
    EXPECT_EQ(panel._expaX2Text->GetText(), "2");
    EXPECT_EQ(panel._tokensX2Text->GetText(), "3");
    EXPECT_EQ(recorder.RoutinesAt(CounterPlace(panel._expaX2Text)), 1);
    EXPECT_EQ(recorder.RoutinesAt(CounterPlace(panel._tokensX2Text)), 1);

    game->Player().IncWinAgain();
    game->Player().IncScoreX2();
    game->Player().IncScoreX2();
    game->FireWinPopupClosedEvent();
    EXPECT_EQ(panel._winAgainText->GetText(), "1");
    EXPECT_EQ(panel._scoreX2Text->GetText(), "2");

    // A disabled panel has let go of the events.
    panel.gameObject().SetActive(false);
    game->Player().IncWinAgain();
    game->FireWinPopupClosedEvent();
    EXPECT_EQ(panel._winAgainText->GetText(), "1");
}

TEST_F(PanelTest, HintsPanelRefreshesOnChestHintsAndOnceAFrameAfterPurchasesAndVideos) {
    SparkRecorder recorder;
    HintsAddPanel& panel = HintsAddPanel::Create(*canvas, {0, 0});
    panel.SetSparksTemplate(recorder.Template());
    host.Step();
    const std::string started = std::to_string(game->HintsCount());
    EXPECT_EQ(panel._hintsText->GetText(), started);

    // Spending a hint in a level does not refresh the panel; a chest of another kind neither.
    game->IncHintsCount(-1);
    game->FireChestOpenedEvent({ChestRewardType::Score, 10, true});
    host.StepSeconds(SPARKS_DONE);
    EXPECT_EQ(panel._hintsText->GetText(), started);
    EXPECT_EQ(recorder.Routines(), 0);

    game->IncHintsCount(3);
    game->FireChestOpenedEvent({ChestRewardType::Hints, 3, false});
    EXPECT_EQ(panel._hintsText->GetText(), std::to_string(game->HintsCount()));
    host.StepSeconds(SPARKS_DONE);
    EXPECT_EQ(recorder.RoutinesAt(panel._hintIcon->WorldPosition()), 1);

    // Two purchases before the next frame: one pending action, one refresh, one set of sparks.
    game->IncHintsCount(5);
    game->FireHintsBuyedByPurchase();
    game->FireHintsBuyedByPurchase();
    EXPECT_NE(panel._hintsText->GetText(), std::to_string(game->HintsCount()));
    host.StepSeconds(SPARKS_DONE);
    EXPECT_EQ(panel._hintsText->GetText(), std::to_string(game->HintsCount()));
    EXPECT_EQ(recorder.RoutinesAt(panel._hintIcon->WorldPosition()), 2);

    // A hint paid for with a video shows too, on the next frame.
    game->IncHintsCount(1);
    game->FireHintsBuyedByAd();
    host.StepSeconds(SPARKS_DONE);
    EXPECT_EQ(panel._hintsText->GetText(), std::to_string(game->HintsCount()));
    EXPECT_EQ(recorder.RoutinesAt(panel._hintIcon->WorldPosition()), 3);
}

using testsupport::ScriptedAdService;
using testsupport::SilentAdsUi;

class VideoButtonTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        {
            Runtime::BuildBatch batch;
            GameObject& services = GameObject::Create("Services");
            services.AddComponent<AssetLocalization>();
            executor = &services.AddComponent<MainThreadExecutor>();
            ads = &services.AddComponent<AdManager>();
            service = &GameObject::Create("Scripted", &services).AddComponent<ScriptedAdService>();
            ui::BuildUiLayers();
        }
        host.Step();
        ads->SetAdServices({Ref<BaseAdService>(service)});
        ads->Init(nullptr, executor, &adsUi, nullptr, nullptr);
        hintsByAdCounted = GameManager::HintsBuyedByAdEvent.Connect([this] { ++hintsByAd; });
    }

    RewardedVideoButton& MakeButton() {
        RewardedVideoButton& button = RewardedVideoButton::Create(*canvas, {0, 0});
        host.Step();
        return button;
    }
    // One whole watch: tap, the network's result and close, then the frames that hand them over.
    void Watch(RewardedVideoButton& button, VideoEndedResult result) {
        // The tap starts the video, so it has to come before the result. The result is handed over
        // on a later frame, which is why one is run at the end.
        host.Tap(button.gameObject());
        service->End(result);
        host.Step();
    }

    MainThreadExecutor* executor = nullptr;
    AdManager* ads = nullptr;
    ScriptedAdService* service = nullptr;
    SilentAdsUi adsUi;
    int hintsByAd = 0;
    Subscription hintsByAdCounted;
};

TEST_F(VideoButtonTest, CoverShowsUntilAVideoHasLoaded) {
    RewardedVideoButton& button = MakeButton();
    EXPECT_TRUE(button._notLoadedBackground->ActiveSelf());
    service->Load();
    host.Step();
    EXPECT_FALSE(button._notLoadedBackground->ActiveSelf());

    // Tapping with no video says so and pays nothing.
    Watch(button, VideoEndedResult::Success);
    host.Step();
    EXPECT_TRUE(button._notLoadedBackground->ActiveSelf());  // the watched video is used up
    // Now the service itself has no video either, so the next tap takes the path that tells the
    // player instead of showing one.
    service->loaded = false;
    // Taken after the watched video has paid its own hint, so only the tap without a video is
    // measured.
    const int32_t hints = game->HintsCount();
    host.Tap(button.gameObject());
    EXPECT_EQ(adsUi.notLoaded, 1);
    EXPECT_EQ(game->HintsCount(), hints);
}

TEST_F(VideoButtonTest, WatchedVideoPaysOneHintWithAToastThenTellsTheLevel) {
    RewardedVideoButton& button = MakeButton();
    service->Load();
    host.Step();
    const int32_t hints = game->HintsCount();
    Watch(button, VideoEndedResult::Success);
    EXPECT_EQ(game->HintsCount(), hints + 1);
    ASSERT_NE(Toast::Instance(), nullptr);
    EXPECT_EQ(Toast::Instance()->CurrentMessage(),
              Localization::Localize("Menu/You reward:") + " 1 " + Localization::Localize("Menu/hint"));
    // The level hears of it on the button's next frame, once.
    host.Step();
    EXPECT_EQ(hintsByAd, 1);
    EXPECT_FALSE(button.IsRewardGet());
    EXPECT_FALSE(button.HasPendingAction());
    host.Step();
    EXPECT_EQ(hintsByAd, 1);
}

TEST_F(VideoButtonTest, SkippedOrFailedVideoGivesNothing) {
    for (VideoEndedResult result : {VideoEndedResult::Skipped, VideoEndedResult::Failed}) {
        SCOPED_TRACE(static_cast<int>(result));
        RewardedVideoButton& button = MakeButton();
        service->Load();
        host.Step();
        const int32_t hints = game->HintsCount();
        Watch(button, result);
        host.StepSeconds(0.1);
        EXPECT_EQ(game->HintsCount(), hints);
        EXPECT_FALSE(Toast::Instance()->IsShowing());
        EXPECT_EQ(hintsByAd, 0);
        GameObject::Destroy(&button.gameObject());
        host.Step();
    }
}

// The result of a video may come after its button has gone with the scene: the watched video still pays.
TEST_F(VideoButtonTest, AVideoWatchedToTheEndPaysItsHintAfterTheButtonIsGone) {
    RewardedVideoButton& button = MakeButton();
    service->Load();
    host.Step();
    const int32_t hints = game->HintsCount();
    host.Tap(button.gameObject());
    GameObject::Destroy(&button.gameObject());
    host.Step();
    service->End(VideoEndedResult::Success);
    host.StepSeconds(0.1);
    EXPECT_EQ(game->HintsCount(), hints + 1);
    ASSERT_NE(Toast::Instance(), nullptr);
    EXPECT_EQ(Toast::Instance()->CurrentMessage(),
              Localization::Localize("Menu/You reward:") + " 1 " + Localization::Localize("Menu/hint"));
    EXPECT_EQ(hintsByAd, 0) << "no level button is left to tell";
}

}  // namespace
