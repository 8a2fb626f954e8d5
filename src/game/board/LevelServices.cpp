/*
 * Passes the level scene's requests on to the game manager, the store, the toast, the daily puzzle
 * and the dialogs, looking each of them up anew on every call. Reads fall back to 0 or false and
 * writes do nothing when the target is absent. What a completion popup has to show is handed over
 * through its static fields, so those are set before the dialog is opened.
 */
#include "game/board/LevelServices.h"

#include <string>

#include "dialogs/DialogController.h"
#include "dialogs/Toast.h"
#include "engine/Log.h"
#include "game/progression/DailyPuzzleDay.h"
#include "game/progression/GameManager.h"
#include "game/progression/popups/DailyCompletePopup.h"
#include "game/progression/popups/LevelCompletePopup.h"
#include "services/localization/Localization.h"
#include "services/store/BillingManager.h"

using namespace services;

namespace {
constexpr const char* TAG = "[LevelServices]. ";

DialogType DialogTypeOf(LevelDialog dialog) {
    switch (dialog) {
        case LevelDialog::Shop: return DialogType::Shop;
        case LevelDialog::LevelComplete: return DialogType::LevelComplete;
        case LevelDialog::DailyComplete: return DialogType::DailyComplete;
    }
    // Reached only by a value outside the enum; the switch names no default.
    return DialogType::LevelComplete;
}
}  // namespace

// Logs the missing object once per LevelServices; later calls get null silently.
GameManager* LevelServices::Game() {
    GameManager* game = GameManager::Instance();
    if (!game && !_reportedMissingGame) {
        _reportedMissingGame = true;
        engine::Log::Error(std::string(TAG) + "No application object: no hints, no unlocked level, nothing is saved");
    }
    return game;
}

int32_t LevelServices::HintsCount() {
    GameManager* game = Game();
    return game ? game->HintsCount() : 0;
}

void LevelServices::IncHintsCount(int32_t addingHintsCount) {
    if (GameManager* game = Game()) game->IncHintsCount(addingHintsCount);
}

int32_t LevelServices::GetUnlockedLevelNumber(int worldNumber) {
    GameManager* game = Game();
    // The fallback 0 is not 1, so MainController keeps the first level's tutorial hidden.
    return game ? game->GetUnlockedLevelNumber(worldNumber) : 0;
}

void LevelServices::SetUnlockedLevelNumber(int worldNumber, int32_t levelNumber) {
    if (GameManager* game = Game()) game->SetUnlockedLevelNumber(worldNumber, levelNumber);
}

int32_t LevelServices::WinAgainCount() {
    GameManager* game = Game();
    return game ? game->Player().WinAgainCount() : 0;
}

void LevelServices::DecWinAgain() {
    if (GameManager* game = Game()) game->Player().DecWinAgain();
}

void LevelServices::SetShowRoomPoints(bool showRoomPoints) { LevelCompletePopup::ShowRoomPoints = showRoomPoints; }

bool LevelServices::CanBuyHints() {
    const BillingManager* billing = BillingManager::Instance();
    return billing && billing->CanSell();
}

void LevelServices::Say(const char* term) {
    constexpr double SECONDS = 3.0;
    if (Toast* toast = Toast::Instance()) toast->ShowMessage(Localization::Localize(term), SECONDS);
}

// MainController also uses day 0 for "no daily puzzle", so 0 serves as "no day" here.
int32_t LevelServices::TrustedDay() { return DailyPuzzleDay::Today().value_or(0); }

// CompleteDay's result is kept for the popup. MainController calls this before it schedules the
// dialog.
void LevelServices::CompleteDaily(int32_t day, int32_t begunOn) {
    DailyCompletePopup::SolvedDay = day;
    DailyCompletePopup::PaidKeys = DailyPuzzleDay::CompleteDay(day, begunOn);
}

void LevelServices::ShowDialog(LevelDialog dialog) {
    DialogController* dialogs = DialogController::Instance();
    if (!dialogs) {
        engine::Log::Error(std::string(TAG) + "No dialog controller: cannot show dialog " +
                           std::string(DialogTypeName(DialogTypeOf(dialog))));
        return;
    }
    dialogs->ShowDialog(DialogTypeOf(dialog), DialogShow::REPLACE_CURRENT);
}

// Goes through Game(), so an absent object is logged here too.
engine::Component* LevelServices::ApplicationObject() { return Game(); }
