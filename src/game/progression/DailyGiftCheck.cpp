#include "game/progression/DailyGiftCheck.h"

#include "game/progression/DailyBonusDay.h"
#include "game/progression/GameManager.h"

void DailyGiftCheck::Start() { GameManager::SetPostStartGameCallback(this, &DailyGiftCheck::CheckGift); }

// The callback list is static, so it must not outlive the check however the check goes.
DailyGiftCheck::~DailyGiftCheck() { GameManager::RemovePostStartGameCallback(this, &DailyGiftCheck::CheckGift); }

void DailyGiftCheck::OnDestroy() { GameManager::RemovePostStartGameCallback(this, &DailyGiftCheck::CheckGift); }

void DailyGiftCheck::CheckGift() {
    // One look per opening of the screen.
    if (_checked) return;
    _checked = true;
    if (DailyBonusDay::ClaimTodayIfDue() && onGiftDue) onGiftDue();
}
