/*
 * Redraws the whole daily dialog from DailyPuzzleDay whenever it is shown or the day turns, so
 * nothing is carried over from the day before. The texts, the calendar and the play button's label
 * all follow from one reading of the day. Playing reads the day again and hands it to the level
 * scene through GameState.
 */
#include "screens/popups/DailyPuzzlePopup.h"

#include "dialogs/CUtils.h"
#include "dialogs/kit/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/progression/DailyPuzzleDay.h"
#include "game/progression/GameState.h"
#include "rules/level/daily/CivilDate.h"
#include "rules/progression/NumberText.h"
#include "screens/popups/DailyPuzzleLook.h"

void DailyPuzzlePopup::OnEnable() { UntilDisabled(DailyPuzzleDay::WatchDayTurn([this] { Refresh(); })); }

void DailyPuzzlePopup::Show() {
    Dialog::Show();
    Refresh();
}

void DailyPuzzlePopup::Refresh() {
    const auto today = DailyPuzzleDay::Today();
    // With no day known the dialog keeps whatever it last showed.
    if (!today) return;
    const bool solved = DailyPuzzleDay::IsSolvedToday();
    const auto [dateTerm, dateArgs] = DailyPuzzleDay::DateTerm(*today);
    LocalizedText::SetTermOf(dateText.Get(), dateTerm, dateArgs);
    LocalizedText::SetTermOf(stateText.Get(), solved ? "Daily/SolvedLong" : "Daily/NewLong");
    const auto [monthTerm, monthArgs] = DailyPuzzleDay::MonthTerm(*today);
    LocalizedText::SetTermOf(monthText.Get(), monthTerm, monthArgs);
    LocalizedText::SetTermOf(streakText.Get(), "Daily/Streak", {progression::IntText(DailyPuzzleDay::StreakShown())});
    LocalizedText::SetTermOf(playLabel.Get(), solved ? "Daily/PlayAgain" : "Daily/Play");

    // Monday-first weeks: the first cell of the month is its first day's weekday.
    const daily::CivilDate date = daily::DateOfDay(*today);
    // If the 1st is a Wednesday (3), lead is 2: cells 0 and 1 give days -1 and 0 and are hidden,
    // cell 2 is day 1. The longest case, lead 6 with 31 days, needs 37 of the 42 cells.
    const int lead = daily::Weekday({date.Year, date.Month, 1}) - 1;
    const int length = daily::DaysInMonth(date.Year, date.Month);
    const int32_t solvedDays = DailyPuzzleDay::MonthDaysShown();
    for (int i = 0; i < CALENDAR_CELLS; ++i) {
        const DayCell& cell = days[static_cast<size_t>(i)];
        const int day = i - lead + 1;
        const bool inMonth = day >= 1 && day <= length;
        if (engine::GameObject* root = cell.root.Get()) root->SetActive(inMonth);
        if (!inMonth) continue;
        // Bit 0 stands for the 1st, so the 31st is bit 30 and stays clear of the sign bit.
        const bool done = (solvedDays >> (day - 1)) & 1;
        // Solved is tested first, so today turns green once its puzzle is done instead of staying
        // ringed.
        const auto kind = done              ? dailylook::DayKind::Solved
                          : day == date.Day ? dailylook::DayKind::Today
                          : day > date.Day  ? dailylook::DayKind::Future
                                            : dailylook::DayKind::Missed;
        dailylook::StyleDay(cell.mark.Get(), cell.number.Get(), kind);
        if (engine::Text* number = cell.number.Get()) number->SetText(progression::IntText(day));
    }
}

void DailyPuzzlePopup::OnPlay() {
    const auto today = DailyPuzzleDay::Today();
    if (!today) return;
    // Both fields are set before the level scene is asked for.
    GameState::dailyDay = *today;
    GameState::dailyBegunOn = *today;
    Close();
    CUtils::LoadScene(Scene::Level, true);
}
