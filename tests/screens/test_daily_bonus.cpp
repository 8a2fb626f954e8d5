// The daily gift: the once-a-day rule on trusted time (forward only), the popup paying, storing the day and
// saving the moment it opens, and the gift box paying once however often it is pressed.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "game/progression/DailyBonusDay.h"
#include "game/progression/DailyBonusPopup.h"
#include "game/progression/DailyGiftCheck.h"
#include "game/progression/GiftDialog.h"
#include "screens/DialogTable.h"
#include "screens/RetentionTestSupport.h"

namespace {

using retentiontest::GameSetup;
using retentiontest::RetentionFixture;

// Drives the daily gift on a clock the tests set themselves: trustedSeconds, whose whole days of
// 86400 seconds are the day numbers the game stores. IsGiftDueToday only answers; the popup pays
// 80 keys, stores the day and saves as it opens. The tests reach that payment through the dialog
// controller or the world screen's DailyGiftCheck, and try the gift box dialog on its own. Start
// comes first, since it registers the dialog OpenGift shows, and a restarted game needs it
// registered again. Key counts are compared with a number read beforehand, so the starting amount
// does not matter.
class DailyBonusTest : public ::testing::Test, public RetentionFixture {
protected:
    GameManager& Start() {
        GameManager& game = StartGame(GameSetup{nullptr, false, true});
        RegisterGameDialogs(*DialogController::Instance(), {DialogType::DailyGift});
        return game;
    }
    // Opens the gift dialog as the home screen does, takes the gift and lets the popup go.
    void OpenGift() {
        DialogController::Instance()->ShowDialog(DialogType::DailyGift, DialogShow::REPLACE_CURRENT);
        host.Step();
        // The popup has already paid in the step that opened it, so it can be closed at once; the
        // second that follows lets it go before another is shown.
        if (DailyBonusPopup* popup = DailyBonusPopup::Instance()) popup->Close();
        host.StepSeconds(1);
    }
};

}  // namespace

TEST_F(DailyBonusTest, TheDayIsStoredWhenTheGiftPaysAndOnlyMovesForward) {
    GameManager& game = Start();
    // Ten seconds into day 19675. Adding 20 hours gives 72010 seconds into the same day; 4 more
    // make 86410, ten seconds into day 19676.
    trustedSeconds = 19675.0 * 86400 + 10;
    ASSERT_TRUE(DailyBonusDay::IsGiftDueToday());
    EXPECT_EQ(game.DailyBonusDay(), 0) << "asking stores nothing";
    OpenGift();
    EXPECT_EQ(game.DailyBonusDay(), 19675);
    EXPECT_EQ(StoredSave()["dailyBonusDay"], 19675) << "saved with the keys";
    trustedSeconds += 20 * 3600;
    EXPECT_FALSE(DailyBonusDay::IsGiftDueToday()) << "later the same day";
    trustedSeconds += 4 * 3600;
    EXPECT_TRUE(DailyBonusDay::IsGiftDueToday()) << "the next day";
    OpenGift();
    EXPECT_EQ(game.DailyBonusDay(), 19676);

    // A new run of the game remembers the day.
    RestartGame(GameSetup{nullptr, false, true});
    RegisterGameDialogs(*DialogController::Instance(), {DialogType::DailyGift});
    EXPECT_FALSE(DailyBonusDay::IsGiftDueToday());

    // Clock set back a day: nothing until it passes the stored day again (a week back is a clock gone
    // wrong, see below).
    const int32_t keys = GameManager::Instance()->Chest().Tokens();
    // Asks on the day before the stored one and on the stored day itself; neither is later than
    // 19676, so neither is due.
    for (int day = 19675; day <= 19676; ++day) {
        trustedSeconds = day * 86400.0 + 100;
        EXPECT_FALSE(DailyBonusDay::IsGiftDueToday()) << day;
    }
    trustedSeconds = 19675 * 86400.0;
    OpenGift();
    EXPECT_EQ(GameManager::Instance()->DailyBonusDay(), 19676) << "an earlier day never replaces a later one";
    trustedSeconds = 19677 * 86400.0;
    EXPECT_TRUE(DailyBonusDay::IsGiftDueToday());
    // The 80 keys come from the gift opened on the day set back, as asking pays nothing. The popup
    // pays whenever it is opened, so whether a gift is due has to be asked before showing it.
    EXPECT_EQ(GameManager::Instance()->Chest().Tokens(), keys + 80);
}

TEST_F(DailyBonusTest, AGiftPaidUnderAClockSetTo2099DoesNotLockTheGiftForYears) {
    GameManager& game = Start();
    trustedSeconds = 4'070'908'800.0 + 10;  // 2099-01-01, the only clock there was
    OpenGift();
    const int32_t day2099 = game.DailyBonusDay();
    // 2099-01-01 is day 47117, far ahead of any day used in the other tests.
    EXPECT_GT(day2099, 47'000);
    trustedSeconds = 19675.0 * 86400 + 10;  // the clock put right
    // The stored day now lies 27442 days ahead. A stored day one day ahead, as in the test above,
    // still holds the gift back; one this far ahead does not.
    EXPECT_TRUE(DailyBonusDay::IsGiftDueToday()) << "not in 72 years";
    const int32_t keys = game.Chest().Tokens();
    OpenGift();
    EXPECT_EQ(game.Chest().Tokens(), keys + 80);
    EXPECT_EQ(game.DailyBonusDay(), 19675) << "today replaces the day that was never real";
    EXPECT_FALSE(DailyBonusDay::IsGiftDueToday()) << "and the gift is once a day again";
}

TEST_F(DailyBonusTest, ThePopupPaysAndSavesWhenItOpensEvenIfClosedAtOnce) {
    GameManager& game = Start();
    int closedEvents = 0;
    // The handler counts through a reference to closedEvents, so the subscription must not outlive
    // that variable.
    engine::Subscription closed = GameManager::DailyBonusClosedEvent.Connect([&] { ++closedEvents; });
    const int32_t keys = game.Chest().Tokens();

    DialogController::Instance()->ShowDialog(DialogType::DailyGift, DialogShow::REPLACE_CURRENT);
    host.Step();
    EXPECT_EQ(game.Chest().Tokens(), keys + 80);
    DailyBonusPopup* popup = DailyBonusPopup::Instance();
    ASSERT_NE(popup, nullptr);
    popup->Close();
    host.StepSeconds(1);
    closed.Reset();

    EXPECT_EQ(closedEvents, 1);
    EXPECT_EQ(game.Chest().Tokens(), keys + 80) << "paid once";
    // Read from the stored save and not from the running game. The test never saves by itself, so
    // the amount can only be there if the payment saved it.
    EXPECT_EQ(StoredSave()["chest"]["tokens"], keys + 80) << "and saved";
    EXPECT_EQ(DailyBonusPopup::Instance(), nullptr);
}

TEST_F(DailyBonusTest, TheGiftBoxPaysOnceHoweverOftenItIsPressed) {
    GameManager& game = Start();
    GiftDialog* dialog = nullptr;
    {
        engine::Runtime::BuildBatch batch;
        engine::GameObject& root = engine::GameObject::Create("Gift");
        // Brings the 720 by 1280 layout down to 7.2 by 12.8 units.
        root.localScale = {0.01f, 0.01f, 1};
        root.size = {720, 1280};
        dialog = GiftDialog::Build(root);
    }
    // Shows a dialog that is already built, so no registered template is involved.
    DialogController::Instance()->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
    host.Step();
    const int32_t keys = game.Chest().Tokens();

    auto* open = dialog->beforeOpening->FindChild("OpenButton")->GetComponent<engine::Button>();
    ASSERT_NE(open, nullptr);
    open->Click();
    host.Step();
    // Lands while the box is still opening from the first press, when a second payment could
    // start.
    open->Click();
    EXPECT_TRUE(dialog->IsOpeningBox());
    EXPECT_EQ(game.Chest().Tokens(), keys) << "nothing before the box has opened";
    host.StepSeconds(1.1);
    // A third press, after the box has opened. The wait that follows gives a late second payment
    // time to show up: the total must be 80 more, not 160.
    dialog->OnOkDialog();
    host.StepSeconds(1.1);

    EXPECT_EQ(game.Chest().Tokens(), keys + 80);
    EXPECT_FALSE(dialog->beforeOpening->ActiveSelf());
    EXPECT_TRUE(dialog->afterOpening->ActiveSelf());
}

TEST_F(DailyBonusTest, TheWorldScreenOffersTheGiftUntilItHasPaid) {
    trustedSeconds = 19675.0 * 86400 + 3600;
    GameManager& game = Start();
    int offered = 0;
    // Plays one visit to the screen: build it, run two frames, close the popup if there is one,
    // and destroy the screen. The next visit therefore gets a new DailyGiftCheck that asks again.
    // With giftOpens false the offer is counted but nothing is shown or paid.
    auto openScreen = [&](bool giftOpens) {
        engine::GameObject* screen = nullptr;
        {
            engine::Runtime::BuildBatch batch;
            screen = &engine::GameObject::Create("WorldScreen");
            screen->AddComponent<DailyGiftCheck>().onGiftDue = [&, giftOpens] {
                ++offered;
                if (giftOpens)
                    DialogController::Instance()->ShowDialog(DialogType::DailyGift, DialogShow::REPLACE_CURRENT);
            };
        }
        host.Step(2);
        if (DailyBonusPopup* popup = DailyBonusPopup::Instance()) popup->Close();
        engine::GameObject::Destroy(screen);
        host.StepSeconds(1);
    };
    const int32_t keys = game.Chest().Tokens();

    // The scene changes before the gift opens: it is still due.
    openScreen(false);
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(game.DailyBonusDay(), 0);
    openScreen(true);
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(game.Chest().Tokens(), keys + 80);
    EXPECT_EQ(StoredSave()["dailyBonusDay"], 19675) << "today is stored when the gift pays";
    openScreen(true);
    // The clock began one hour into the day: 20 hours later it is 21:00 of the same day, and 4
    // more make it 01:00 of the next.
    trustedSeconds += 20 * 3600;
    openScreen(true);
    EXPECT_EQ(offered, 2) << "coming back the same day offers nothing";
    trustedSeconds += 4 * 3600;
    openScreen(true);
    EXPECT_EQ(offered, 3) << "the next day";
    // Five visits, three offers and two payments: the first offer was never opened.
    EXPECT_EQ(game.Chest().Tokens(), keys + 160);
}
