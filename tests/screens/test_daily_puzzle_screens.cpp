// The daily puzzle in the game: paying once per trusted day, the streak over days, the record in the save
// (older saves have none), and its two dialogs drawn in every language.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <optional>
#include <string>

#include "dialogs/DialogController.h"
#include "dialogs/LookChecks.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/DailyPuzzleDay.h"
#include "game/progression/popups/DailyCompletePopup.h"
#include "rules/level/daily/CivilDate.h"
#include "screens/DialogTable.h"
#include "screens/RetentionTestSupport.h"
#include "screens/popups/DailyPuzzlePopup.h"
#include "services/core/B64XSecurityModule.h"
#include "services/localization/AssetLocalization.h"
#include "support/TestApplication.h"

using namespace services;

namespace {

using retentiontest::GameSetup;
using retentiontest::RetentionFixture;

// Plays the daily puzzle on a clock the tests move by whole days, then draws its two dialogs in
// each language. DailyPuzzleDay::CompleteDay does the work: it returns the keys paid, or 0 when
// the day does not count, and a payment also updates the day record, adds the keys to the chest
// and saves. The record keeps the last solved day, the streak and the solved days of the month,
// which the calendar and the completion popup show. The clock has to stand on the right day before
// each call, because CompleteDay judges the puzzle's day against it.
constexpr double DAY = 86400;
// Tuesday 2027-01-05, noon.
const double TUESDAY_NOON = daily::DayNumber({2027, 1, 5}) * DAY + DAY / 2;

class DailyPuzzleGame : public ::testing::Test, public RetentionFixture {
protected:
    GameManager& Start() {
        // Set before the game starts, so that its first look at the clock already finds Tuesday.
        trustedSeconds = TUESDAY_NOON;
        return StartGame(GameSetup{nullptr, false, true});
    }
    // Cuts the half day off. As the tests move the clock from noon in whole days, it stays at
    // noon, far from either midnight.
    int32_t Today() const { return static_cast<int32_t>(trustedSeconds / DAY); }
};

}  // namespace

TEST_F(DailyPuzzleGame, TodaysPuzzlePaysOnceAndTheStreakFollowsTrustedDays) {
    GameManager& game = Start();
    const int32_t keys = game.Chest().Tokens();
    EXPECT_FALSE(DailyPuzzleDay::IsSolvedToday());

    EXPECT_EQ(DailyPuzzleDay::CompleteDay(Today() + 1), 0) << "tomorrow's puzzle, opened early, pays nothing";
    EXPECT_EQ(DailyPuzzleDay::CompleteDay(Today()), DailyPuzzleDay::RewardKeys());
    EXPECT_EQ(DailyPuzzleDay::CompleteDay(Today()), 0) << "a day pays once";
    EXPECT_EQ(game.Chest().Tokens(), keys + DailyPuzzleDay::RewardKeys());
    EXPECT_TRUE(DailyPuzzleDay::IsSolvedToday());
    EXPECT_EQ(DailyPuzzleDay::StreakShown(), 1);

    trustedSeconds += DAY;  // Wednesday
    EXPECT_FALSE(DailyPuzzleDay::IsSolvedToday());
    // Yesterday's solved day still counts until today is over, so the streak shows 1 although
    // Wednesday is unsolved.
    EXPECT_EQ(DailyPuzzleDay::StreakShown(), 1) << "the streak waits for today";
    EXPECT_EQ(DailyPuzzleDay::CompleteDay(Today()), DailyPuzzleDay::RewardKeys());
    EXPECT_EQ(DailyPuzzleDay::StreakShown(), 2);

    trustedSeconds -= 3 * DAY;  // the clock set back to Sunday
    // Sunday the 3rd lies before Wednesday the 6th, the last paid day, so it pays nothing although
    // it was never solved.
    EXPECT_EQ(DailyPuzzleDay::CompleteDay(Today()), 0) << "a clock set back pays nothing";
    trustedSeconds += 5 * DAY;  // Friday: Thursday was missed
    // Now Friday the 8th. The last solved day is the 6th, two days back, so the streak is broken
    // and the next solve starts again at 1.
    EXPECT_EQ(DailyPuzzleDay::StreakShown(), 0);
    EXPECT_EQ(DailyPuzzleDay::CompleteDay(Today()), DailyPuzzleDay::RewardKeys());
    EXPECT_EQ(DailyPuzzleDay::StreakShown(), 1);
    // Three payments, for Tuesday, Wednesday and Friday; the refused calls added nothing.
    EXPECT_EQ(game.Chest().Tokens(), keys + 3 * DailyPuzzleDay::RewardKeys());
    // January 5, 6 and 8.
    EXPECT_EQ(DailyPuzzleDay::MonthDaysShown(), (1 << 4) | (1 << 5) | (1 << 7));
}

TEST_F(DailyPuzzleGame, APuzzleCountsForItsOwnDayWhenItWasThatDaysAsPlayBegan) {
    // Days from Tuesday: one paid before on its own day (if any), the puzzle's, the day its play began, the
    // trusted day it was finished on; then whether the day the clock shows still pays.
    struct Case {
        std::string name;
        std::optional<int32_t> paidBefore;
        int32_t day, begunOn, finishedOn;
        bool pays;
        bool todayPays;
    };
    // In these rows a puzzle pays only if its play began on its own day, the clock has not gone
    // back before that day, and the day is later than the last one paid. In the second row
    // Tuesday's puzzle, finished on Wednesday, pays for Tuesday and leaves Wednesday's still to be
    // paid.
    const Case cases[] = {
        {"begun and finished on its day", {}, 0, 0, 0, true, false},
        {"begun before midnight, finished after it", {}, 0, 0, 1, true, true},
        {"begun before midnight, its day already paid", 0, 0, 0, 1, false, true},
        {"tomorrow's puzzle, opened by date", {}, 1, 0, 1, false, true},
        {"yesterday's puzzle, opened by date", {}, -1, 0, 0, false, true},
        {"the clock set back across midnight under it", {}, 1, 1, 0, false, true},
        {"the clock set back to a day before the last paid", 1, 0, 0, 0, false, false},
    };
    GameManager& game = Start();
    const int32_t tuesday = Today();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty record. The keys are not reset, so they are compared with
        // the count read just before the call.
        game.DailyPuzzle() = {};
        if (c.paidBefore) {
            trustedSeconds = TUESDAY_NOON + *c.paidBefore * DAY;
            ASSERT_EQ(DailyPuzzleDay::CompleteDay(Today()), DailyPuzzleDay::RewardKeys());
        }
        // Copied after the earlier payment, so that a refused puzzle is compared with the record
        // that payment left.
        const progression::DailyPuzzleProgress before = game.DailyPuzzle();
        const int32_t keys = game.Chest().Tokens();
        trustedSeconds = TUESDAY_NOON + c.finishedOn * DAY;
        const int32_t paid = DailyPuzzleDay::CompleteDay(tuesday + c.day, tuesday + c.begunOn);
        EXPECT_EQ(paid, c.pays ? DailyPuzzleDay::RewardKeys() : 0);
        EXPECT_EQ(game.Chest().Tokens(), keys + paid);
        if (c.pays) {
            EXPECT_EQ(game.DailyPuzzle().LastSolvedDay, tuesday + c.day) << "recorded for the puzzle's own day";
        } else {
            EXPECT_EQ(game.DailyPuzzle(), before) << "nothing paid, nothing changed";
        }
        // This call pays and changes the record when today is still open, so it has to come after
        // the checks on the record. In the first row today is the puzzle's own day, already paid,
        // and it returns 0.
        EXPECT_EQ(DailyPuzzleDay::CompleteDay(Today()) > 0, c.todayPays);
        EXPECT_EQ(DailyPuzzleDay::CompleteDay(Today()), 0) << "and once only";
    }
}

TEST_F(DailyPuzzleGame, TheRecordIsSavedInItsOwnKeysAndAnOlderSaveHasNone) {
    Start();
    // A save from before the daily puzzle: no "daily" key at all.
    const SaveDictionary older = StoredSave();
    // An empty save would lack the key as well and prove nothing.
    ASSERT_FALSE(older.empty());
    // A game with no puzzle solved writes no such key, so its save can serve as the older one
    // further down.
    EXPECT_FALSE(older.contains("daily"));

    DailyPuzzleDay::CompleteDay(Today());
    const SaveDictionary saved = StoredSave();
    ASSERT_TRUE(saved.contains("daily")) << "paying saves at once";
    const auto& daily = saved.at("daily");
    EXPECT_EQ(daily.at("solvedDay"), Today());
    EXPECT_EQ(daily.at("streak"), 1);
    // Year and month in one number: 2027 * 100 + 1.
    EXPECT_EQ(daily.at("month"), 202701);
    // One bit for each solved day, bit 0 being the 1st, so the 5th is bit 4.
    EXPECT_EQ(daily.at("monthDays"), 1 << 4);

    GameManager& again = RestartGame(GameSetup{nullptr, false, true});
    EXPECT_TRUE(DailyPuzzleDay::IsSolvedToday());
    EXPECT_EQ(again.DailyPuzzle().Streak, 1);

    // The older save stored while the game is closed, then a new start.
    GameManager::Instance()->OnApplicationQuit();
    // The old game has quit and is gone before the stored save is replaced, so nothing it writes
    // on its way out can land on top of the older save.
    engine::GameObject::Destroy(application);
    host.Step();
    GameSavingLogic logic(nullptr, nullptr);
    // The callback hands over the dictionary to write, so the older save is stored in the form the
    // game loads.
    host.Rt().Prefs().SetString("save", logic.SaveGameToString([&] { return older; }));
    GameManager& fromOlder = StartGame(GameSetup{nullptr, false, true});
    EXPECT_EQ(fromOlder.DailyPuzzle(), progression::DailyPuzzleProgress{});
    EXPECT_FALSE(DailyPuzzleDay::IsSolvedToday());
    EXPECT_EQ(DailyPuzzleDay::StreakShown(), 0);
}

namespace {

constexpr int SHOT_WIDTH = 360;
constexpr int SHOT_HEIGHT = 640;
constexpr float MIN_TYPE = 20;

// Runs once per language code. It builds the application and the game's dialogs on its own host,
// and each test then opens a dialog and passes it to Check.
class DailyDialogsLook : public ::testing::TestWithParam<std::string> {
protected:
    engine::HeadlessHost host{"", SHOT_WIDTH, SHOT_HEIGHT};
    LogWatch log;
    // The application is given the address of this field, so adding a day to it moves the game's
    // clock.
    double trustedSeconds = TUESDAY_NOON;
    DialogController* dialogs = nullptr;
    AssetLocalization* localization = nullptr;

    void SetUp() override {
        host.Rt().clearColor = engine::Color::FromRgb(0x2a7fb0);
        {
            engine::Runtime::BuildBatch batch;
            localization =
                testsupport::BuildTestApplication({.trustedSeconds = &trustedSeconds, .localization = true}).localization;
            dialogs = &ui::BuildGameUi();
            RegisterGameDialogs(*dialogs, {DialogType::DailyPuzzle, DialogType::DailyComplete});
        }
        host.Step();
        localization->SelectLanguageCode(GetParam());
        ASSERT_NE(GameManager::Instance(), nullptr);
    }

    // Draws the dialog now open and reports each fault as a failure of its own, so one run shows
    // them all. The dialog has to be open already, as it is taken from the controller's current
    // one.
    void Check(const std::string& name) {
        SCOPED_TRACE(name);
        host.StepSeconds(1.2);
        const std::filesystem::path dir = std::filesystem::path(HEXFIT_BUILD_DIR) / "daily-dialogs";
        std::filesystem::create_directories(dir);
        // Dialog and language are both in the name, so the runs do not overwrite each other's
        // pictures. The readability check gets a file beside it, such as
        // daily_complete_de.png.work.png, and leaves the kept picture alone.
        const std::string path = (dir / (name + "_" + GetParam() + ".png")).string();
        EXPECT_TRUE(host.Screenshot(path));
        Dialog* dialog = dialogs->current();
        ASSERT_NE(dialog, nullptr);
        for (const auto& fault : looktest::LayoutFaults(host, dialog->gameObject())) ADD_FAILURE() << fault;
        for (const auto& fault : looktest::StrandedWords(host, dialog->gameObject())) ADD_FAILURE() << fault;
        for (const auto& fault : looktest::SmallTexts(dialog->gameObject(), MIN_TYPE)) ADD_FAILURE() << fault;
        for (const auto& fault : looktest::ReadabilityFaults(host, dialog->gameObject(), path + ".work.png"))
            ADD_FAILURE() << fault;
    }
};

}  // namespace

TEST_P(DailyDialogsLook, CalendarAndCompletionReadWell) {
    // Two days solved this month, today among them.
    const int32_t today = daily::DayNumber({2027, 1, 5});
    DailyPuzzleDay::CompleteDay(today);
    // The clock has to move first: the 6th would pay nothing while it still shows the 5th.
    trustedSeconds += DAY;
    DailyPuzzleDay::CompleteDay(today + 1);

    // The popup takes its day and keys from static fields, so they are filled in before it is
    // shown.
    DailyCompletePopup::SolvedDay = today + 1;
    DailyCompletePopup::PaidKeys = DailyPuzzleDay::RewardKeys();
    dialogs->ShowDialog(DialogType::DailyComplete, DialogShow::REPLACE_CURRENT);
    Check("daily_complete");
    ASSERT_NE(DailyCompletePopup::Instance(), nullptr);
    engine::GameObject& complete = DailyCompletePopup::Instance()->gameObject();
    EXPECT_EQ(DailyCompletePopup::Instance()->streakText->GetText(), "2");
    EXPECT_EQ(DailyCompletePopup::Instance()->keysTotal->GetText(), "40");
    EXPECT_FALSE(complete.FindChild("NoKeysRow")->ActiveSelf());
    DailyCompletePopup::Instance()->Close();
    // Lets the first popup go before the calendar takes its place.
    host.StepSeconds(0.4);

    dialogs->ShowDialog(DialogType::DailyPuzzle, DialogShow::REPLACE_CURRENT);
    Check("daily_calendar");
    DailyPuzzlePopup* popup = DailyPuzzlePopup::Instance();
    ASSERT_NE(popup, nullptr);
    // January 2027 starts on a Friday: four empty cells before the 1st, and 31 days.
    int shown = 0;
    for (const auto& cell : popup->days) shown += cell.root->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 31);
    // Weeks start on Monday, so in this month day d sits in cell d + 3: the 1st in cell 4, the 5th
    // in cell 8 and the 31st in cell 34. Cell 3 is the last empty one.
    EXPECT_FALSE(popup->days[3].root->ActiveSelf());
    EXPECT_EQ(popup->days[4].number->GetText(), "1");
    // The 5th and the 6th are marked solved, the 7th (tomorrow) is not.
    EXPECT_EQ(popup->days[8].mark->sprite, popup->days[9].mark->sprite);
    // The marks are compared with each other and not with a named picture, so new artwork does not
    // break the test.
    EXPECT_NE(popup->days[9].mark->sprite, popup->days[10].mark->sprite);
}

// The language code becomes the end of the test's name, where only letters, digits and underscores
// are allowed.
INSTANTIATE_TEST_SUITE_P(Languages, DailyDialogsLook, ::testing::Values("en", "ru", "de", "es", "it", "zh"),
                         [](const auto& info) { return info.param; });
