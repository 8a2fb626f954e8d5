#pragma once
// The once-a-day rule of the world selection's daily gift, on trusted time (network time where the time
// manager has it) against the day saved in the game.
namespace DailyBonusDay {

// When today's gift has not been given yet: stores today as the gift's day, saves locally and answers true.
bool ClaimTodayIfDue();

}  // namespace DailyBonusDay
