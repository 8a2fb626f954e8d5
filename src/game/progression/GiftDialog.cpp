/*
 * Takes the gift from button press to payout: the press triggers the box animation and starts a
 * routine that waits OPEN_BOX_DELAY, then swaps the two views and adds the keys.
 */
#include "game/progression/GiftDialog.h"

#include "engine/GameObject.h"
#include "game/progression/GameManager.h"
#include "rules/progression/DailyBonusRules.h"

void GiftDialog::OnOkDialog() {
    // Nothing here resets the flag, so a second press during or after the wait cannot start
    // another payout.
    if (isOpeningBox) return;
    isOpeningBox = true;
    if (engine::Animator* animator = boxAnimator.Get()) animator->SetTrigger("open");
    StartRoutine(OpenBoxLater());
}

engine::Routine GiftDialog::OpenBoxLater() {
    co_await engine::Wait(OPEN_BOX_DELAY);
    OpenBox();
}

void GiftDialog::OpenBox() {
    if (engine::GameObject* before = beforeOpening.Get()) before->SetActive(false);
    if (engine::GameObject* after = afterOpening.Get()) after->SetActive(true);
    // Saved with the game's next save.
    if (GameManager* game = GameManager::Instance()) game->Chest().AddTokens(progression::DAILY_BONUS_KEYS);
}
