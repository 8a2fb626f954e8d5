// The daily gift: the once-a-day rule on trusted time, the popup paying and saving the moment it opens, and the
// gift box paying once however often it is pressed.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "game/RetentionTestSupport.h"
#include "game/progression/DailyBonusDay.h"
#include "game/progression/DailyBonusDialogs.h"
#include "game/progression/DailyBonusPopup.h"
#include "game/progression/DailyGiftCheck.h"
#include "game/progression/GiftDialog.h"
#include "rules/progression/DailyBonusRules.h"

namespace {

using retentiontest::GameSetup;
using retentiontest::RetentionFixture;

// These cases check the pure day arithmetic first, then start the game with dialogs and drive the
// claim, the popup, the gift box and the world screen's check. The tests move trustedSeconds by
// hand to cross days and step the host so that dialogs and timed steps advance. Payment is read
// from the chest's token count, and persistence from the save text in the preferences. The dialog
// registration has to follow StartGame, which builds the dialog layer whose controller it uses.
class DailyBonusTest : public ::testing::Test, public RetentionFixture {
protected:
    GameManager& Start() {
        GameManager& game = StartGame(GameSetup{nullptr, false, true});
        RegisterDailyBonusDialog(*DialogController::instance());
        return game;
    }
};

}  // namespace

TEST(DailyBonusRules, DaysChangeAtUtcMidnight) {
    struct Case {
        double unixSeconds;
        int32_t day;
    };
    // The index is floored, not truncated: -1 second belongs to day -1, while truncation would
    // give 0. 1.7e9 / 86400 is about 19675.93, hence day 19675.
    for (const Case& c : {Case{0, 0}, Case{86399.9, 0}, Case{86400, 1}, Case{-1, -1}, Case{1.7e9, 19675}}) {
        EXPECT_EQ(progression::DayIndex(c.unixSeconds), c.day) << c.unixSeconds;
    }
    // A stored day of 0 stands for no gift taken yet, so the gift is due.
    EXPECT_TRUE(progression::IsDailyGiftDue(0, 19675)) << "a new player";
    EXPECT_FALSE(progression::IsDailyGiftDue(19675, 19675));
    EXPECT_TRUE(progression::IsDailyGiftDue(19675, 19676));
    // Thirty days apart on the same day of the month is still another day.
    EXPECT_TRUE(progression::IsDailyGiftDue(19675, 19705));
}

TEST_F(DailyBonusTest, TheGiftIsDueOncePerDayAndTheDayIsStoredFirst) {
    GameManager& game = Start();
    // Ten seconds after midnight of day 19675. Adding 20 hours stays within that day, and 4 more
    // make a full 24 hours and land in day 19676.
    trustedSeconds = 19675.0 * 86400 + 10;
    ASSERT_TRUE(DailyBonusDay::ClaimTodayIfDue());
    EXPECT_EQ(game.DailyBonusDay(), 19675);
    EXPECT_EQ(StoredSave()["dailyBonusDay"], 19675) << "saved before the gift pays";
    trustedSeconds += 20 * 3600;
    EXPECT_FALSE(DailyBonusDay::ClaimTodayIfDue()) << "later the same day";
    trustedSeconds += 4 * 3600;
    EXPECT_TRUE(DailyBonusDay::ClaimTodayIfDue()) << "the next day";
    EXPECT_EQ(game.DailyBonusDay(), 19676);

    // A new run of the game remembers the day.
    RestartGame(GameSetup{nullptr, false, true});
    // The trusted time has not moved since the last claim, so only the reloaded day 19676 can
    // refuse this one.
    EXPECT_FALSE(DailyBonusDay::ClaimTodayIfDue());
}

TEST_F(DailyBonusTest, ThePopupPaysAndSavesWhenItOpensEvenIfClosedAtOnce) {
    GameManager& game = Start();
    int closedEvents = 0;
    // The number 1 is the handler's key next to the owner. The same pair removes it below, which
    // matters because the handler captures a local counter.
    GameManager::DailyBonusClosedEvent.Subscribe(this, 1, [&] { ++closedEvents; });
    const int32_t keys = game.Chest().Tokens();

    DialogController::instance()->ShowDialog(DialogType::DailyGift, DialogShow::REPLACE_CURRENT);
    // One frame is enough for the payment, before anything is pressed.
    host.Step();
    EXPECT_EQ(game.Chest().Tokens(), keys + 80);
    DailyBonusPopup* popup = DailyBonusPopup::Instance();
    ASSERT_NE(popup, nullptr);
    popup->Close();
    // Closing takes some time; after this second the closed event has been raised and the popup's
    // instance is gone.
    host.StepSeconds(1);
    GameManager::DailyBonusClosedEvent.Unsubscribe(this, 1);

    EXPECT_EQ(closedEvents, 1);
    EXPECT_EQ(game.Chest().Tokens(), keys + 80) << "paid once";
    EXPECT_EQ(StoredSave()["chest"]["tokens"], keys + 80) << "and saved";
    EXPECT_EQ(DailyBonusPopup::Instance(), nullptr);
}

TEST_F(DailyBonusTest, TheGiftBoxPaysOnceHoweverOftenItIsPressed) {
    GameManager& game = Start();
    GiftDialog* dialog = nullptr;
    {
        // The batch must end before the dialog is shown, so the build has its own scope and the
        // pointer is declared outside it.
        engine::Runtime::BuildBatch batch;
        engine::GameObject& root = engine::GameObject::Create("Gift");
        root.localScale = {0.01f, 0.01f, 1};
        root.size = {720, 1280};
        dialog = GiftDialog::Build(root);
    }
    DialogController::instance()->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
    host.Step();
    const int32_t keys = game.Chest().Tokens();

    auto* open = dialog->beforeOpening->FindChild("OpenButton")->GetComponent<engine::Button>();
    ASSERT_NE(open, nullptr);
    open->Click();
    host.Step();
    // The second press lands while the box is opening. Had it started another payment, the chest
    // would end at keys + 160.
    open->Click();
    EXPECT_TRUE(dialog->IsOpeningBox());
    EXPECT_EQ(game.Chest().Tokens(), keys) << "nothing before the box has opened";
    host.StepSeconds(1.1);
    // OK is pressed as well after the opening, and the wait that follows gives any late second
    // payment time to appear.
    dialog->OnOkDialog();
    host.StepSeconds(1.1);

    EXPECT_EQ(game.Chest().Tokens(), keys + 80);
    EXPECT_FALSE(dialog->beforeOpening->ActiveSelf());
    EXPECT_TRUE(dialog->afterOpening->ActiveSelf());
}

TEST_F(DailyBonusTest, TheWorldScreenOffersTheGiftOncePerDay) {
    trustedSeconds = 19675.0 * 86400 + 3600;
    Start();
    int offered = 0;
    // One visit to the screen: build it, let two frames run, then destroy it and step once more so
    // the next visit starts with a fresh check.
    auto openScreen = [&] {
        engine::GameObject* screen = nullptr;
        {
            engine::Runtime::BuildBatch batch;
            screen = &engine::GameObject::Create("WorldScreen");
            screen->AddComponent<DailyGiftCheck>().onGiftDue = [&] { ++offered; };
        }
        host.Step(2);
        engine::GameObject::Destroy(screen);
        host.Step();
    };

    openScreen();
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(StoredSave()["dailyBonusDay"], 19675) << "today is stored when the gift is offered";
    openScreen();
    // The clock began at 01:00 of day 19675, so this is 21:00 the same day. The 4 hours added
    // later reach 01:00 of day 19676.
    trustedSeconds += 20 * 3600;
    openScreen();
    EXPECT_EQ(offered, 1) << "coming back the same day offers nothing";
    trustedSeconds += 4 * 3600;
    openScreen();
    EXPECT_EQ(offered, 2) << "the next day";
}
