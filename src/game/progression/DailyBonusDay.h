#pragma once
// The once-a-day rule of the world selection's daily gift, on trusted time (network time where the time
// manager has it) against the day saved in the game. The day is stored when the gift pays, so a gift
// offered but never opened (the scene changed first) is still due.
namespace DailyBonusDay {

// Today is past the day the gift was last paid on.
bool IsGiftDueToday();
// The gift has paid: remember today (the caller saves).
void StoreToday();

}  // namespace DailyBonusDay
