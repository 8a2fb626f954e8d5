/*
 * Keeps the daily puzzle's card in step with the player's level and the day's state. Enabling the
 * card registers Refresh for two events, the post-start-game callback and the turn of the day, and
 * Start also calls it. OnClick checks the lock again for itself instead of relying on what was
 * last drawn.
 */
#include "screens/scenes/DailyCard.h"

#include "dialogs/DialogController.h"
#include "dialogs/kit/LocalizedText.h"
#include "engine/Fault.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "game/progression/DailyPuzzleDay.h"
#include "game/progression/GameManager.h"
#include "rules/progression/NumberText.h"
#include "screens/scenes/MenuServices.h"

void DailyCard::OnEnable() {
    UntilDisabled(GameManager::SetPostStartGameCallback(this, &DailyCard::Refresh));
    // The screen may stay open past midnight: the card then shows the new day's puzzle.
    UntilDisabled(DailyPuzzleDay::WatchDayTurn([this] { Refresh(); }));
}

bool DailyCard::IsUnlockedForPlayer() { return menu::PlayerLevel() >= REQUIRED_LEVEL; }

void DailyCard::Refresh() {
    const bool unlocked = IsUnlocked();
    if (_unlockedRoot) _unlockedRoot->SetActive(unlocked);
    if (_lockedRoot) _lockedRoot->SetActive(!unlocked);
    // A locked card stops here, so its state text, streak and badge keep their former values until
    // a refresh after unlocking.
    if (!unlocked) return;
    const bool solved = DailyPuzzleDay::IsSolvedToday();
    LocalizedText::SetTermOf(_stateText, solved ? "Daily/Solved" : "Daily/New");
    if (_streakText) _streakText->SetText(progression::IntText(DailyPuzzleDay::StreakShown()));
    if (_newMark) _newMark->SetActive(!solved);
}

void DailyCard::OnClick() {
    if (IsUnlocked()) {
        if (DialogController* dialogs = engine::Required(DialogController::Instance(), "DialogController"))
            dialogs->ShowDialog(DialogType::DailyPuzzle, DialogShow::REPLACE_CURRENT);
    }
    // The sound plays for a locked card too, though no dialog opens.
    menu::PlayButtonSound();
}
