// The progression dialogs and panels on a headless runtime: the level-complete popup's rows after a first
// completion and a replay, the video doubling, the chest button at 99 and 250 keys with the chest dialog,
// and the room upgrade dialog with one and with no free point.
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "dialogs/DialogController.h"
#include "dialogs/LookChecks.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/ChestBottomView.h"
#include "game/progression/GameManager.h"
#include "game/progression/GameState.h"
#include "game/progression/ScoreContainer.h"
#include "game/progression/popups/ChestPopup.h"
#include "game/progression/popups/ChestRewardView.h"
#include "game/progression/popups/LevelCompletePopup.h"
#include "game/progression/popups/ProgressionDialogs.h"
#include "game/progression/rooms/RoomUpgradePopup.h"
#include "game/progression/rooms/RoomVisual.h"
#include "game/progression/rooms/UpgradeRoomItem.h"
#include "game/progression/rooms/UpgradeRoomWidget.h"
#include "screens/DialogTable.h"
#include "screens/LevelCompleteSupport.h"
#include "services/ProgressionTestSupport.h"
#include "services/ads/AdManager.h"
#include "services/core/MainThreadExecutor.h"
#include "services/localization/AssetLocalization.h"
#include "support/ScriptedAds.h"
#include "support/TestApplication.h"

using namespace services;

namespace {

struct ChestListener {
    std::vector<ChestReward> rewards;
    int winPopupClosed = 0;
    void OnChestOpened(const ChestReward& reward) { rewards.push_back(reward); }
    void OnWinPopupClosed() { ++winPopupClosed; }
};

class ProgressionPopups : public ::testing::Test {
protected:
    // Small frames: these tests read objects, not pixels, and every frame is drawn.
    engine::HeadlessHost host{"", 270, 480};
    LogWatch log;
    GameManager* game = nullptr;
    DialogController* dialogs = nullptr;
    engine::GameObject* canvas = nullptr;

    void SetUp() override {
        GameState::chosenWorld = 1;
        GameState::chosenLevel = 1;
        LevelCompletePopup::ShowRoomPoints = false;
        {
            engine::Runtime::BuildBatch batch;
            testsupport::BuildTestApplication();
            engine::GameObject& ui = engine::GameObject::Create("Dialogs");
            dialogs = &ui.AddComponent<DialogController>();
            RegisterGameDialogs(*dialogs, {DialogType::LevelComplete, DialogType::ChestReward, DialogType::RoomUpgrade,
                                           DialogType::FirstOpenRoom, DialogType::RoomCurrencyInfo});
            canvas = &engine::GameObject::Create("Canvas");
            canvas->localScale = {0.01f, 0.01f, 1};
            canvas->size = {720, 1280};
        }
        host.Step();
        game = GameManager::Instance();
        ASSERT_NE(game, nullptr);
    }

    void TearDown() override { testsupport::ResetChosenLevel(); }

    // What the level controller does when a level is finished, up to the open popup.
    LevelCompletePopup& FinishLevel(int world, int level) {
        testsupport::OpenLevelComplete(*game, *dialogs, world, level);
        host.Step();
        LevelCompletePopup* popup = LevelCompletePopup::Instance();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }
};

}  // namespace

TEST_F(ProgressionPopups, FirstCompletionOfTheFirstLevel) {
    LevelCompletePopup& popup = FinishLevel(1, 1);
    EXPECT_TRUE(dialogs->IsDialogShowing(DialogType::LevelComplete));

    EXPECT_EQ(TextOf(popup.expaRow.totalNum), "10");
    EXPECT_FALSE(Shown(popup.expaRow.doubleRow));
    EXPECT_EQ(TextOf(popup.scoreRow.winNum), "11");
    EXPECT_EQ(TextOf(popup.scoreRow.totalNum), "11");
    EXPECT_EQ(TextOf(popup.keysRow.winNum), "40");
    EXPECT_EQ(TextOf(popup.keysRow.chargeNum), "0");
    EXPECT_EQ(TextOf(popup.keysRow.totalNum), "40");
    EXPECT_EQ(TextOf(popup.videoOfferedAmount), "40");
    // No ad service: no video can ever come, so no offer that could only say "not now".
    EXPECT_FALSE(Shown(popup.videoOffered));
    EXPECT_FALSE(Shown(popup.videoDone));
    EXPECT_TRUE(popup.noVideoCover->ActiveSelf());  // no video loaded
    // Greyed, the button keeps a solid face with its icon and words: still a button, just not now.
    const engine::Image* face = popup.noVideoCover->GetComponent<engine::Image>();
    ASSERT_NE(face, nullptr);
    EXPECT_FLOAT_EQ(face->color.a, 1.0f);
    EXPECT_EQ(popup.noVideoCover->size, popup.videoButton->gameObject().size);
    ASSERT_NE(popup.noVideoCover->FindChild("Icon"), nullptr);
    EXPECT_EQ(popup.noVideoCover->FindChild("Label")->GetComponent<engine::Text>()->GetText(),
              popup.videoButton->gameObject().FindChild("Label")->GetComponent<engine::Text>()->GetText());
    // One figure per reward: the level's own amount shows only beside a charge's bonus.
    EXPECT_FALSE(popup.keysRow.winNum->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(popup.videoOfferedAmount->gameObject().ActiveInHierarchy());
    ASSERT_TRUE(Shown(popup.roomPointsRow));
    EXPECT_FLOAT_EQ(popup.roomPointsBar->fillAmount, 0.5f);
    EXPECT_FALSE(Shown(popup.roomPointsPlus));

    // Paid and saved before the player sees it.
    EXPECT_EQ(game->Player().Level(), 1);
    EXPECT_EQ(game->Player().Expa(), 0);
    EXPECT_EQ(game->ScoreController().Score(), 11);
    EXPECT_EQ(game->Chest().Tokens(), 40);
    EXPECT_EQ(game->MapsFinishedCount(), 1);
    EXPECT_EQ(game->GameHelper().MaxGetExpaPerMap(), 10);
    const std::string saved = host.Rt().Prefs().GetString("save");
    EXPECT_FALSE(saved.empty());

    // The second level of the world: a whole room point.
    ChestListener listener;
    {
        const engine::Subscription closed =
            GameManager::WinPopupClosedEvent.Connect(&listener, &ChestListener::OnWinPopupClosed);
        popup.Close();
        host.StepSeconds(1);
    }
    EXPECT_EQ(listener.winPopupClosed, 1);

    LevelCompletePopup& second = FinishLevel(1, 2);
    EXPECT_FLOAT_EQ(second.roomPointsBar->fillAmount, 1.0f);
    EXPECT_TRUE(Shown(second.roomPointsPlus));
    EXPECT_EQ(game->GetFreeRoomPoints(0), 1);
}

TEST_F(ProgressionPopups, ReplayWithChargesAndTheVideoDoubling) {
    // World 2, level 5 already finished; a win-again replay with a double-keys and a double-score charge.
    game->SetUnlockedLevelNumber(2, 9);
    game->Player().IncTokensX2();
    game->Player().IncScoreX2();
    LevelCompletePopup& popup = FinishLevel(2, 5);

    EXPECT_FALSE(Shown(popup.roomPointsRow));
    EXPECT_EQ(game->GetUnlockedLevelNumber(2), 9);
    EXPECT_EQ(TextOf(popup.expaRow.totalNum), "20");
    EXPECT_TRUE(Shown(popup.scoreRow.doubleRow));
    EXPECT_EQ(TextOf(popup.scoreRow.winNum), "150");
    EXPECT_EQ(TextOf(popup.scoreRow.chargeNum), "150");
    EXPECT_EQ(TextOf(popup.scoreRow.totalNum), "300");
    EXPECT_TRUE(Shown(popup.keysRow.doubleRow));
    EXPECT_EQ(TextOf(popup.keysRow.totalNum), "80");
    EXPECT_EQ(game->Player().TokensX2Count(), 0);
    EXPECT_EQ(game->Player().ScoreX2Count(), 0);
    EXPECT_EQ(game->Chest().Tokens(), 80);
    EXPECT_NE(TextOf(popup.greyedTotal).find("(160 "), std::string::npos);

    // A video watched to the end doubles the keys once; the offer (and its button) is gone afterwards.
    popup.SuccessAdFinished();
    EXPECT_EQ(game->Chest().Tokens(), 160);
    EXPECT_EQ(TextOf(popup.keysRow.totalNum), "160");
    EXPECT_EQ(TextOf(popup.greyedTotal), "");
    EXPECT_FALSE(Shown(popup.videoOffered));
    EXPECT_TRUE(Shown(popup.videoDone));
    EXPECT_FALSE(popup.videoButton->gameObject().ActiveInHierarchy());
    EXPECT_EQ(game->MapsFinishedAdsCount(), 1);

    // Sparks wait for the video to close, then come on the next frame.
    EXPECT_FALSE(popup.HasActionForUpdate());
    popup.OnVideoClosed();
    EXPECT_TRUE(popup.HasActionForUpdate());
    host.Step();
    EXPECT_FALSE(popup.HasActionForUpdate());
    popup.OnVideoClosed();  // a second close owes nothing
    EXPECT_FALSE(popup.HasActionForUpdate());
}

// The same popup over a real ad manager whose network the test drives.
class VideoPopups : public ProgressionPopups {
protected:
    void SetUp() override {
        ProgressionPopups::SetUp();
        {
            engine::Runtime::BuildBatch batch;
            engine::GameObject& services = engine::GameObject::Create("Services");
            executor = &services.AddComponent<MainThreadExecutor>();
            ads = &services.AddComponent<AdManager>();
            service = &engine::GameObject::Create("Scripted", &services).AddComponent<testsupport::ScriptedAdService>();
        }
        host.Step();
        ads->SetAdServices({engine::Ref<BaseAdService>(service)});
        ads->Init(nullptr, executor, &adsUi, nullptr, nullptr);
        service->Load();
        host.Step();
    }
    MainThreadExecutor* executor = nullptr;
    AdManager* ads = nullptr;
    testsupport::ScriptedAdService* service = nullptr;
    testsupport::SilentAdsUi adsUi;
};

// The video's answer may come after the popup has gone with its scene: a video watched to the end still doubles
// the keys, once; a skipped one pays nothing either way.
TEST_F(VideoPopups, AWatchedVideoDoublesTheKeysAlsoAfterThePopupIsGone) {
    struct Case {
        bool popupGone;
        VideoEndedResult result;
        int keysFactor;
    };
    int level = 1;
    for (const Case& c : {Case{false, VideoEndedResult::Success, 2}, Case{true, VideoEndedResult::Success, 2},
                          Case{true, VideoEndedResult::Skipped, 1}}) {
        SCOPED_TRACE(::testing::Message() << "gone " << c.popupGone << " result " << static_cast<int>(c.result));
        const int32_t before = game->Chest().Tokens();
        LevelCompletePopup& popup = FinishLevel(1, level++);
        const int32_t won = game->Chest().Tokens() - before;
        ASSERT_GT(won, 0);
        const int adsWatched = game->MapsFinishedAdsCount();
        popup.OnShowAdButtonClick();
        if (c.popupGone) {
            engine::GameObject::Destroy(&popup.gameObject());
            host.Step();
        }
        service->End(c.result);
        host.StepSeconds(0.1);
        EXPECT_EQ(game->Chest().Tokens(), before + c.keysFactor * won);
        EXPECT_EQ(game->MapsFinishedAdsCount(), adsWatched + c.keysFactor - 1);
        if (!c.popupGone) {
            EXPECT_EQ(TextOf(popup.keysRow.totalNum), std::to_string(2 * won));
            popup.Close();
            host.StepSeconds(1);
        }
        service->Load();
        host.Step();
    }
}

TEST_F(ProgressionPopups, TheRatingPromptFollowsTheTenthLevel) {
    RegisterGameDialogs(*dialogs, {DialogType::Rate});
    // The desktop has no store page: nothing to rate on, no prompt.
    game->SetUnlockedLevelNumber(1, 9);
    FinishLevel(1, 9).Close();
    host.StepSeconds(1);
    EXPECT_FALSE(dialogs->IsDialogShowing(DialogType::Rate));

    // With a store page named in the settings, the prompt follows the tenth level.
    ASSERT_EQ(setenv("HEXFIT_STORE_DETAILS_URL", "https://store.example/details", 1), 0);
    game->SetUnlockedLevelNumber(1, 1);
    LevelCompletePopup& popup = FinishLevel(1, 1);
    popup.Close();
    host.StepSeconds(1);
    EXPECT_FALSE(dialogs->IsDialogShowing(DialogType::Rate));

    game->SetUnlockedLevelNumber(1, 9);
    LevelCompletePopup& ninth = FinishLevel(1, 9);
    ninth.Close();
    host.StepSeconds(1);
    EXPECT_TRUE(dialogs->IsDialogShowing(DialogType::Rate));
    unsetenv("HEXFIT_STORE_DETAILS_URL");
}

// A lock says what opens it, in words and in every language: the player level of the chest and of the score.
TEST_F(ProgressionPopups, LockedFeaturesSayWhatOpensThemInEveryLanguage) {
    auto& localization = engine::GameObject::Create("services").AddComponent<AssetLocalization>();
    ChestBottomView& chest = ChestBottomView::Create(*canvas, {0, -500, 0});
    ScoreContainer& score = ScoreContainer::Create(*canvas, {0, 300, 0});
    host.Step();
    for (const char* language : {"en", "ru", "de", "es", "it", "zh"}) {
        SCOPED_TRACE(language);
        localization.SelectLanguageCode(language);
        chest.Refresh();
        score.Refresh();
        host.Step();
        ASSERT_TRUE(Shown(chest.lockedContent));
        ASSERT_TRUE(Shown(score.lockedContent));
        const std::string format = Localization::Localize("Common/LockedUntilLevel");
        ASSERT_NE(format.find("{0}"), std::string::npos);
        for (auto [text, level] : {std::pair{chest.unlockLevelText->GetText(), std::string("1")},
                                   std::pair{score.unlockLevelText->GetText(), std::string("2")}}) {
            std::string expected = format;
            expected.replace(expected.find("{0}"), 3, level);
            EXPECT_EQ(text, expected);
            EXPECT_GT(text.size(), level.size() + 1) << "more than the bare number";
        }
        // Readable too: on two lines where one would be too small to read.
        for (const engine::GameObject* view : {&chest.gameObject(), &score.gameObject()})
            for (const auto& fault : looktest::SmallTexts(*view, looktest::MIN_READABLE_TYPE)) ADD_FAILURE() << fault;
    }
}

TEST_F(ProgressionPopups, ChestButtonAt99And250Keys) {
    ChestBottomView& view = ChestBottomView::Create(*canvas, {0, -500, 0});
    host.Step();

    // Player level 0: locked, whatever the keys.
    game->Chest().AddTokens(99);
    view.Refresh();
    EXPECT_TRUE(Shown(view.lockedContent));
    EXPECT_FALSE(Shown(view.unlockedContent));

    game->Player().AddExpa(10);
    view.Refresh();
    EXPECT_TRUE(Shown(view.unlockedContent));
    EXPECT_FALSE(Shown(view.chestsCountRoot));
    EXPECT_EQ(view.progressText->GetText(), "99 / 100");
    EXPECT_FLOAT_EQ(view.progressBar->fillAmount, 0.99f);
    EXPECT_FALSE(view.IsPulsing());
    host.Tap(view.gameObject());
    host.Step(2);
    EXPECT_EQ(game->Chest().Tokens(), 99);
    EXPECT_FALSE(dialogs->IsDialogShowing());

    game->Chest().AddTokens(151);
    GameManager::TokensBoughtEvent.Invoke();  // refresh with sparks
    EXPECT_EQ(view.chestsCountText->GetText(), "2");
    EXPECT_EQ(view.progressText->GetText(), "250 / 100");
    EXPECT_FLOAT_EQ(view.progressBar->fillAmount, 1.0f);
    EXPECT_TRUE(view.IsPulsing());
    // The chest breathes three times (0.9 s each), then rests until the next press.
    ASSERT_NE(view.chestIcon.Get(), nullptr);
    host.StepSeconds(0.5);
    EXPECT_NE(view.chestIcon->localScale, engine::Vec3(1, 1, 1));
    host.StepSeconds(2.5);
    EXPECT_EQ(view.chestIcon->localScale, engine::Vec3(1, 1, 1));
    EXPECT_TRUE(view.IsPulsing());

    ChestListener listener;
    const engine::Subscription opened = GameManager::ChestOpenedEvent.Connect(&listener, &ChestListener::OnChestOpened);
    host.Tap(view.gameObject());
    host.Step(2);
    EXPECT_EQ(game->Chest().Tokens(), 150);
    EXPECT_EQ(game->Chest().OpenedChestsCount(), 1);
    EXPECT_EQ(view.chestsCountText->GetText(), "1");
    EXPECT_TRUE(view.IsPulsing());
    ASSERT_TRUE(dialogs->IsDialogShowing(DialogType::ChestReward));

    // The chest dialog applied and saved its reward as it opened, and announces it when closed.
    ChestPopup* chest = ChestPopup::Instance();
    ASSERT_NE(chest, nullptr);
    const ChestReward reward = chest->Reward();
    const auto type = static_cast<size_t>(reward.RewardType);
    EXPECT_TRUE(chest->rewardView->roots[type]->ActiveSelf());
    for (size_t i = 0; i < chest->rewardView->roots.size(); ++i)
        if (i != type) {
            EXPECT_FALSE(chest->rewardView->roots[i]->ActiveSelf());
        }
    EXPECT_EQ(chest->x2TokensMark->ActiveSelf(), reward.HasX2Tokens);
    EXPECT_EQ(game->Player().TokensX2Count(), reward.HasX2Tokens ? 1 : 0);
    switch (reward.RewardType) {
        case ChestRewardType::x2Expa: EXPECT_EQ(game->Player().ExpaX2Count(), 1); break;
        case ChestRewardType::x2Score: EXPECT_EQ(game->Player().ScoreX2Count(), 1); break;
        case ChestRewardType::WinAgain: EXPECT_EQ(game->Player().WinAgainCount(), 1); break;
        case ChestRewardType::Expa: EXPECT_EQ(reward.RewardNum, 0); break;  // no level has paid experience yet
        case ChestRewardType::Hints: EXPECT_EQ(game->HintsCount(), 3 + reward.RewardNum); break;
        case ChestRewardType::Score: ADD_FAILURE() << "the score is locked at player level 1"; break;
    }
    chest->Close();
    host.StepSeconds(1);
    ASSERT_EQ(listener.rewards.size(), 1u);
    EXPECT_EQ(listener.rewards[0].RewardType, reward.RewardType);
}

// Every kind of chest reward pays into its own counter and no other.
TEST_F(ProgressionPopups, EachChestRewardPaysItsOwnCounter) {
    struct Counters {
        int32_t expaX2, scoreX2, winAgain, tokensX2, score, expa, hints;
    };
    const auto read = [&] {
        const ::Player& player = game->Player();
        return Counters{player.ExpaX2Count(), player.ScoreX2Count(),           player.WinAgainCount(),
                        player.TokensX2Count(), game->ScoreController().Score(), player.Expa(),
                        game->HintsCount()};
    };
    struct Case {
        ChestReward reward;
        Counters paid;  // what it adds
    };
    const Case cases[] = {
        {{ChestRewardType::x2Expa, 1, false}, {1, 0, 0, 0, 0, 0, 0}},
        {{ChestRewardType::x2Score, 1, false}, {0, 1, 0, 0, 0, 0, 0}},
        {{ChestRewardType::WinAgain, 1, false}, {0, 0, 1, 0, 0, 0, 0}},
        {{ChestRewardType::Score, 120, false}, {0, 0, 0, 0, 120, 0, 0}},
        {{ChestRewardType::Expa, 3, false}, {0, 0, 0, 0, 0, 3, 0}},
        {{ChestRewardType::Hints, 2, false}, {0, 0, 0, 0, 0, 0, 2}},
        {{ChestRewardType::WinAgain, 1, true}, {0, 0, 1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("reward type " + std::to_string(static_cast<int>(c.reward.RewardType)) +
                     (c.reward.HasX2Tokens ? " with double keys" : ""));
        const Counters before = read();
        ChestPopup::PayReward(*game, c.reward);
        const Counters after = read();
        const Counters paid{after.expaX2 - before.expaX2,     after.scoreX2 - before.scoreX2,
                            after.winAgain - before.winAgain, after.tokensX2 - before.tokensX2,
                            after.score - before.score,       after.expa - before.expa,
                            after.hints - before.hints};
        EXPECT_EQ(paid.expaX2, c.paid.expaX2);
        EXPECT_EQ(paid.scoreX2, c.paid.scoreX2);
        EXPECT_EQ(paid.winAgain, c.paid.winAgain);
        EXPECT_EQ(paid.tokensX2, c.paid.tokensX2);
        EXPECT_EQ(paid.score, c.paid.score);
        EXPECT_EQ(paid.expa, c.paid.expa);
        EXPECT_EQ(paid.hints, c.paid.hints);
    }
}

TEST_F(ProgressionPopups, UpgradeDialogWithOneAndWithNoFreePoint) {
    game->SetUnlockedLevelNumber(1, 3);  // two levels finished: one point
    struct Upgrades {
        std::vector<std::pair<int, int>> seen;
    } upgrades;
    const engine::Subscription upgraded =
        UpgradeRoomWidget::ItemUpgradedEvent.Connect([&](int room, int item) { upgrades.seen.push_back({room, item}); });

    dialogs->ShowDialog(DialogType::RoomUpgrade, DialogShow::REPLACE_CURRENT);
    host.StepSeconds(0.5);  // past the show animation
    RoomUpgradePopup* popup = RoomUpgradePopup::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->pointsText->GetText(), "1");
    EXPECT_EQ(popup->roomPreview->ItemLevel(0), 0);
    UpgradeRoomWidget& widget = *popup->widget;
    EXPECT_EQ(widget.MaxLevel(), 1);
    for (const auto& item : widget.items) {
        EXPECT_TRUE(item->buyButton->gameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(item->buttonGroup->alpha, 1.0f);
        EXPECT_TRUE(item->levelIcons[0]->gameObject().ActiveSelf());
        EXPECT_FALSE(item->levelIcons[1]->gameObject().ActiveSelf());
        EXPECT_EQ(item->levelIcons[0]->sprite, item->emptyLevelSprite);
    }

    // Spend the point on the wall.
    host.Tap(widget.items[0]->buyButton->gameObject());
    host.Step();
    PlayerRoom& room = *game->Rooms().GetRoom(0);
    EXPECT_EQ(room.GetLevelByIndex(0), 1);
    EXPECT_EQ(game->GetFreeRoomPoints(0), 0);
    EXPECT_EQ(upgrades.seen, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_FALSE(widget.items[0]->buyButton->gameObject().ActiveSelf());
    EXPECT_EQ(widget.items[0]->levelIcons[0]->sprite, widget.items[0]->fullLevelSprite);
    EXPECT_FLOAT_EQ(widget.items[0]->buttonGroup->alpha, 0.5f);
    // The room picture and the wall's own picture follow the upgrade; the other items still preview level 1.
    EXPECT_EQ(popup->roomPreview->ItemLevel(0), 1);
    EXPECT_FLOAT_EQ(widget.items[0]->picture->color.a, 1.0f);
    EXPECT_LT(widget.items[2]->picture->color.a, 1.0f);

    // Filled again (as the level-selection screen does after its upgrade sequence): dimmed buttons.
    widget.SetContent(0);
    for (size_t i = 1; i < widget.items.size(); ++i) {
        EXPECT_TRUE(widget.items[i]->buyButton->gameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(widget.items[i]->buttonGroup->alpha, 0.5f);
    }

    // No free point: the click plays the animation and spends nothing.
    host.Tap(widget.items[3]->buyButton->gameObject());
    host.Step();
    EXPECT_EQ(room.GetLevelByIndex(3), 0);
    EXPECT_EQ(widget.NotEnoughPointsCount(), 1);
    EXPECT_TRUE(widget.notEnoughPoints->ActiveSelf());
    EXPECT_EQ(upgrades.seen.size(), 1u);
    host.StepSeconds(1.5);
    EXPECT_FALSE(widget.notEnoughPoints->ActiveSelf());
}

// The upgrade event is static and outlives every runtime: a dialog that goes with its runtime leaves it.
TEST(RoomUpgradePopupLifetime, LeavesTheUpgradeEventWithItsRuntime) {
    LogWatch log;
    const size_t before = UpgradeRoomWidget::ItemUpgradedEvent.Count();
    {
        engine::HeadlessHost host;
        DialogController* dialogs = nullptr;
        {
            engine::Runtime::BuildBatch batch;
            testsupport::BuildTestApplication();
            dialogs = &engine::GameObject::Create("Dialogs").AddComponent<DialogController>();
            RegisterGameDialogs(*dialogs, {DialogType::LevelComplete, DialogType::ChestReward, DialogType::RoomUpgrade,
                                           DialogType::FirstOpenRoom, DialogType::RoomCurrencyInfo});
        }
        host.Step();
        dialogs->ShowDialog(DialogType::RoomUpgrade, DialogShow::REPLACE_CURRENT);
        host.Step();
        EXPECT_EQ(UpgradeRoomWidget::ItemUpgradedEvent.Count(), before + 1);
    }
    EXPECT_EQ(UpgradeRoomWidget::ItemUpgradedEvent.Count(), before);
}
