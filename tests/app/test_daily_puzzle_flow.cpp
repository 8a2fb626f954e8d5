// The daily puzzle in the whole game: self-play reaches it from the home screen through its card, solves it in the
// level scene and closes its completion popup; a second visit the same day pays nothing. The card on the world
// screen, drawn at a readable size in every language, locked for a new player and open from player level 1. The
// card and its dialog follow the trusted day while the screen stays open; a puzzle in play keeps its own day.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/AutoPlay.h"
#include "app/GameSceneFixture.h"
#include "app/ScreenProbe.h"
#include "dialogs/kit/LocalizedText.h"
#include "dialogs/LookChecks.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/board/GameLevel.h"
#include "game/board/MainController.h"
#include "game/board/TileRegion.h"
#include "game/progression/DailyPuzzleDay.h"
#include "game/progression/GameState.h"
#include "game/progression/popups/DailyCompletePopup.h"
#include "rules/level/daily/CivilDate.h"
#include "screens/popups/DailyPuzzlePopup.h"
#include "screens/scenes/DailyCard.h"
#include "services/localization/Localization.h"

using namespace services;

namespace {

using scenetest::GameScenes;

// Runs the whole game on the headless host with a clock the tests can move, and checks that a
// daily puzzle stays tied to its day number from the card to the payment. The day travels from
// GameState::dailyDay into the level scene's MainController, and from there to the completion
// popup's static results. Tests either let self-play walk that path or set the day and load the
// scene themselves. Player level, clock and solved days are shared state, so the order in which a
// test sets them matters.
class DailyPuzzleFlow : public GameScenes {};

constexpr double DAY = 86400;

// Whole days come from the day number and the rest is added on top, so DAY - 30 as the second
// argument means 23:59:30 of that date.
double SecondsOf(daily::CivilDate date, double secondsIntoDay) { return daily::DayNumber(date) * DAY + secondsIntoDay; }

// Compares by localization key and not by displayed words, so the checks don't depend on the
// language. A missing text or one without a LocalizedText gives an empty string, which fails the
// comparison instead of crashing.
std::string TermOf(const engine::Text* text) {
    const LocalizedText* label = text ? text->gameObject().GetComponent<LocalizedText>() : nullptr;
    return label ? label->term : "";
}

// The run must not quit the game when it ends, since the tests go on to inspect the screen and the
// saved progress. The reference is good only while the driver's game object lives.
app::AutoPlay& PlayDaily() {
    app::AutoPlay& play = app::AutoPlay::Create({});
    play.daily = true;
    play.quitWhenDone = false;
    return play;
}

}  // namespace

TEST_F(DailyPuzzleFlow, SelfPlayReachesTodaysPuzzleThroughItsCardAndItPaysOnce) {
    app::AutoPlay& first = PlayDaily();
    host.StepUntil([&] { return first.Finished(); }, 60 * 60 * 5);
    ASSERT_TRUE(first.Finished());
    ASSERT_FALSE(first.Failed()) << first.Error();
    // A new player's card is locked: the first level opens it, then the day's puzzle.
    EXPECT_EQ(first.LevelsFinished(), 2);
    const auto& closed = first.DialogsClosed();
    EXPECT_EQ(std::count(closed.begin(), closed.end(), DialogType::DailyComplete), 1);
    const int gifts = static_cast<int>(std::count(closed.begin(), closed.end(), DialogType::DailyGift));
    const int32_t keys = Game().Chest().Tokens();
    // The gift dialog may or may not come up during the run, so the expected sum adds 80 for each
    // one that was closed; with none it is 40 plus the puzzle's reward.
    EXPECT_EQ(keys, 40 + DailyPuzzleDay::RewardKeys() + gifts * 80);
    EXPECT_TRUE(DailyPuzzleDay::IsSolvedToday());
    EXPECT_EQ(Game().DailyPuzzle().Streak, 1);
    EXPECT_EQ(GameState::dailyDay, 0) << "the next level scene plays a world's level again";
    ASSERT_EQ(host.Rt().ActiveSceneIndex(), SceneIndex(Scene::WorldSelection));
    DailyCard* card = app::FindComponent<DailyCard>([](DailyCard&) { return true; });
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->NewMark()->ActiveSelf()) << "the card shows today's puzzle solved";
    EXPECT_EQ(card->StreakText()->GetText(), "1");

    // The first driver is removed before a second is made, so that only one of them taps through
    // the game. The reference first must not be used after this.
    engine::GameObject::Destroy(&first.gameObject());
    host.Rt().LoadScene(SceneIndex(Scene::Home));
    ASSERT_TRUE(Settled(Scene::Home));
    app::AutoPlay& again = PlayDaily();
    host.StepUntil([&] { return again.Finished(); }, 60 * 60 * 5);
    ASSERT_FALSE(again.Failed()) << again.Error();
    // The card is already open on this visit, so no ordinary level has to be played before the
    // puzzle.
    EXPECT_EQ(again.LevelsFinished(), 1);
    EXPECT_EQ(Game().Chest().Tokens(), keys) << "the second solve of a day pays nothing";
    EXPECT_EQ(Game().DailyPuzzle().Streak, 1);
}

TEST_F(DailyPuzzleFlow, PlaysLikeALevelWithoutTheFirstLevelsFingerAndIsTakenOnce) {
    const auto today = DailyPuzzleDay::Today();
    ASSERT_TRUE(today);
    // Must be set before the load: the level scene picks the day up from here when it starts.
    GameState::dailyDay = *today;
    host.Rt().LoadScene(SceneIndex(Scene::Level));
    ASSERT_TRUE(Settled(Scene::Level));
    MainController* controller = MainController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->dailyDay, *today);
    // The scene settles before the puzzle exists, so the pieces can be checked only after this
    // wait.
    ASSERT_TRUE(host.StepUntil([&] { return controller->gameLevel.has_value(); }, 600)) << "the puzzle is made";
    EXPECT_FALSE(TileRegion::Instance()->pieces.empty());
    // A new player: world 1's first level would show the finger and a free hint; the daily puzzle shows neither.
    EXPECT_FALSE(host.Find("TutorialFinger1")->ActiveInHierarchy());
    const int32_t hints = Game().HintsCount();
    TapNamed("HintButton");
    host.StepSeconds(0.5);
    EXPECT_EQ(Game().HintsCount(), hints - 1) << "hints are spent as in a level";

    // Left unfinished: the next level scene plays the chosen world's level again.
    host.Rt().LoadScene(SceneIndex(Scene::Home));
    ASSERT_TRUE(Settled(Scene::Home));
    GameState::chosenWorld = 1;
    GameState::chosenLevel = 1;
    host.Rt().LoadScene(SceneIndex(Scene::Level));
    ASSERT_TRUE(Settled(Scene::Level));
    // The test never cleared GameState::dailyDay itself, so a 0 here shows that the first level
    // scene used it up.
    EXPECT_EQ(MainController::Instance()->dailyDay, 0);
    // Fetched again because the old pointer belongs to the level scene that was left.
    controller = MainController::Instance();
    ASSERT_TRUE(controller->gameLevel);
    EXPECT_EQ(*controller->gameLevel, *gamelevel::Load(1, 1));
}

TEST_F(DailyPuzzleFlow, TheCardAndItsDialogFollowTheDayWhileTheScreenStaysOpen) {
    // Sunday, January 31, half a minute before midnight, that day's puzzle solved.
    UseVirtualClock(SecondsOf({2027, 1, 31}, DAY - 30));
    const int32_t sunday = daily::DayNumber({2027, 1, 31});
    Game().Player().AddExpa(10);  // player level 1: the card is open
    // Solved while the clock still stands on Sunday, which starts the streak at 1 that the turns
    // below expect.
    ASSERT_EQ(DailyPuzzleDay::CompleteDay(sunday), DailyPuzzleDay::RewardKeys());
    TapNamed("PlayButton");
    ASSERT_TRUE(Settled(Scene::WorldSelection));
    host.StepSeconds(1.0);
    // The gift dialog is closed if it came up, or it would lie over the card that is tapped next.
    if (Showing(DialogType::DailyGift)) TapNamed("CollectButton");
    host.StepSeconds(0.6);
    DailyCard* card = app::FindComponent<DailyCard>([](DailyCard&) { return true; });
    ASSERT_NE(card, nullptr);
    host.Tap(card->gameObject());
    host.StepSeconds(0.8);
    ASSERT_TRUE(Showing(DialogType::DailyPuzzle));
    DailyPuzzlePopup* popup = DailyPuzzlePopup::Instance();
    ASSERT_NE(popup, nullptr);

    struct Shown {
        std::string name;
        double seconds;
        bool solved;
        std::string month;
        int daysInMonth;
        int firstCell;  // the cell of the 1st: Monday first
    };
    // January 1, 2027 is a Friday, so with Monday as cell 0 the 1st stands in cell 4; February 1
    // is a Monday and stands in cell 0. The middle turn goes backwards, so the screen has to
    // follow the day both ways and show Sunday as solved again.
    const Shown turns[] = {
        {"past midnight: Monday, February 1", SecondsOf({2027, 2, 1}, 30), false, "Calendar/Month2", 28, 0},
        {"the clock set back across midnight", SecondsOf({2027, 1, 31}, DAY - 30), true, "Calendar/Month1", 31, 4},
        {"forward again", SecondsOf({2027, 2, 1}, 90), false, "Calendar/Month2", 28, 0},
    };
    for (const Shown& shown : turns) {
        SCOPED_TRACE(shown.name);
        // The clock jumps at once; the steps after it give the open card and dialog time to notice
        // the new day without being reopened.
        trustedSeconds = shown.seconds;
        host.StepSeconds(1.5);
        ASSERT_TRUE(Showing(DialogType::DailyPuzzle)) << "the dialog stays open and follows";
        EXPECT_EQ(card->NewMark()->ActiveSelf(), !shown.solved);
        EXPECT_EQ(TermOf(card->StateText()), shown.solved ? "Daily/Solved" : "Daily/New");
        EXPECT_EQ(card->StreakText()->GetText(), "1") << "Sunday's streak runs on through Monday";
        EXPECT_EQ(TermOf(popup->monthText.Get()), shown.month);
        EXPECT_EQ(TermOf(popup->stateText.Get()), shown.solved ? "Daily/SolvedLong" : "Daily/NewLong");
        EXPECT_EQ(TermOf(popup->playLabel.Get()), shown.solved ? "Daily/PlayAgain" : "Daily/Play");
        // The grid has more cells than a month needs, so only active ones count: 31 for January,
        // 28 for February.
        int cells = 0;
        for (const auto& cell : popup->days) cells += cell.root->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(cells, shown.daysInMonth);
        EXPECT_EQ(popup->days[static_cast<size_t>(shown.firstCell)].number->GetText(), "1");
    }

    // Play from the dialog now gives Monday's puzzle.
    TapNamed("PlayButton");
    ASSERT_TRUE(Settled(Scene::Level));
    ASSERT_NE(MainController::Instance(), nullptr);
    EXPECT_EQ(MainController::Instance()->dailyDay, sunday + 1);
}

TEST_F(DailyPuzzleFlow, APuzzleBegunBeforeMidnightIsFinishedAsItsOwnDayAndPaysForIt) {
    // Tuesday, a minute before midnight; Monday's puzzle was solved.
    UseVirtualClock(SecondsOf({2027, 1, 5}, DAY - 60));
    const int32_t tuesday = daily::DayNumber({2027, 1, 5});
    // With the card open from the start, self-play goes straight to the puzzle, so the first level
    // the wait below finds is the daily one.
    Game().Player().AddExpa(10);
    // The clock steps back a day so that Monday is solved on Monday, then returns to Tuesday
    // night; this gives the streak of 1 that Tuesday continues.
    trustedSeconds -= DAY;
    ASSERT_EQ(DailyPuzzleDay::CompleteDay(tuesday - 1), DailyPuzzleDay::RewardKeys());
    trustedSeconds += DAY;

    app::AutoPlay& play = PlayDaily();
    // The puzzle has to exist before the clock moves on, otherwise the run could begin with
    // Wednesday's.
    ASSERT_TRUE(host.StepUntil(
        [&] { return MainController::Instance() && MainController::Instance()->gameLevel.has_value(); }, 60 * 60));
    EXPECT_EQ(MainController::Instance()->dailyDay, tuesday);
    // The clock began 60 seconds before midnight, so 90 more put it at least 30 seconds into
    // Wednesday.
    trustedSeconds += 90;  // Wednesday, while the pieces are being placed
    host.StepUntil([&] { return play.Finished(); }, 60 * 60 * 5);
    ASSERT_TRUE(play.Finished());
    ASSERT_FALSE(play.Failed()) << play.Error();

    // The popup is closed by now, so its results are read from static members that outlast it.
    EXPECT_EQ(DailyCompletePopup::SolvedDay, tuesday) << "the board played was Tuesday's";
    EXPECT_EQ(DailyCompletePopup::PaidKeys, DailyPuzzleDay::RewardKeys()) << "and it pays for Tuesday";
    EXPECT_EQ(Game().DailyPuzzle().LastSolvedDay, tuesday);
    // Monday made it 1 and Tuesday makes it 2, although the clock already shows Wednesday when the
    // board is finished.
    EXPECT_EQ(Game().DailyPuzzle().Streak, 2);
    EXPECT_FALSE(DailyPuzzleDay::IsSolvedToday()) << "Wednesday's puzzle still waits";
    DailyCard* card = app::FindComponent<DailyCard>([](DailyCard&) { return true; });
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->NewMark()->ActiveSelf());
    EXPECT_EQ(card->StreakText()->GetText(), "2");
    EXPECT_EQ(DailyPuzzleDay::CompleteDay(tuesday + 1), DailyPuzzleDay::RewardKeys()) << "Wednesday pays on its own";
    EXPECT_EQ(Game().DailyPuzzle().Streak, 3);
}

namespace {

// The parameter is a language code, and the test runs once for each.
class DailyCardLook : public GameScenes, public ::testing::WithParamInterface<std::string> {
protected:
    DailyCardLook() : GameScenes(360, 640) {}
    // The language is saved before the game starts, so that the first screen already comes up in
    // it.
    void BeforeStart() override { host.Rt().Prefs().SetString(Localization::SAVE_KEY, GetParam()); }

    // Gives null when the world screen doesn't settle or has no card, so the caller must check
    // before using it.
    DailyCard* OpenWorlds() {
        TapNamed("PlayButton");
        if (!Settled(Scene::WorldSelection)) return nullptr;
        host.StepSeconds(1.0);
        if (Showing(DialogType::DailyGift)) TapNamed("CollectButton");
        host.StepSeconds(0.6);
        return app::FindComponent<DailyCard>([](DailyCard&) { return true; });
    }

    // State and language both go into the picture's name, so the runs don't overwrite each other's
    // files. Each fault is added as its own failure without stopping, so one run lists them all.
    void CheckCard(DailyCard& card, const std::string& name) {
        SCOPED_TRACE(name);
        const std::filesystem::path dir = std::filesystem::path(HEXFIT_BUILD_DIR) / "daily-card";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(host.Screenshot((dir / (name + "_" + GetParam() + ".png")).string()));
        for (const auto& fault : looktest::LayoutFaults(host, card.gameObject())) ADD_FAILURE() << fault;
        for (const auto& fault : looktest::SmallTexts(card.gameObject(), 20)) ADD_FAILURE() << fault;
    }
};

}  // namespace

TEST_P(DailyCardLook, LockedForANewPlayerThenTodaysStateAndStreak) {
    DailyCard* card = OpenWorlds();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->LockedRoot()->ActiveSelf());
    EXPECT_FALSE(card->UnlockedRoot()->ActiveSelf());
    CheckCard(*card, "locked");
    // A tap on the locked card opens nothing.
    host.Tap(card->gameObject());
    // Half a second passes first, so that a dialog wrongly opened by the tap would have time to
    // show.
    host.StepSeconds(0.5);
    EXPECT_FALSE(Showing(DialogType::DailyPuzzle));

    Game().Player().AddExpa(10);  // player level 1
    // The card is refreshed by hand, so the check doesn't have to wait for it to notice the new
    // player level.
    card->Refresh();
    ASSERT_TRUE(card->UnlockedRoot()->ActiveSelf());
    EXPECT_TRUE(card->NewMark()->ActiveSelf());
    CheckCard(*card, "new");
    host.Tap(card->gameObject());
    host.StepSeconds(0.8);
    EXPECT_TRUE(Showing(DialogType::DailyPuzzle));
}

// The code itself becomes the test's name suffix, and GoogleTest accepts only letters, digits and
// underscores there; a code with a hyphen would need converting first.
INSTANTIATE_TEST_SUITE_P(Languages, DailyCardLook, ::testing::Values("en", "ru", "de", "es", "it", "zh"),
                         [](const auto& info) { return info.param; });
