#include "game/progression/DailyGiftCheck.h"

#include "game/progression/DailyBonusDay.h"
#include "game/progression/GameManager.h"

void DailyGiftCheck::Start() {
    UntilDestroyed(GameManager::SetPostStartGameCallback(this, &DailyGiftCheck::CheckGift));
}

void DailyGiftCheck::CheckGift() {
    // One look per opening of the screen.
    if (_checked) return;
    _checked = true;
    if (DailyBonusDay::IsGiftDueToday() && onGiftDue) onGiftDue();
}
