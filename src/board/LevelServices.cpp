/*
 * Answers the level scene's questions about progress and opens its dialogs. Each progress call
 * first asks Game() for the application object and forwards to it; only when there is none does it
 * use the counters held here. Those counters live as long as this object and are not copied to the
 * application object if one appears later.
 */
#include "board/LevelServices.h"

#include <string>

#include "engine/Log.h"
#include "progression/GameManager.h"
#include "ui/DialogController.h"

namespace {
constexpr const char* TAG = "[LevelServices]. ";

const char* DialogName(LevelDialog dialog) {
    switch (dialog) {
        case LevelDialog::Shop: return "Shop";
        case LevelDialog::LevelComplete: return "LevelComplete";
    }
    return "?";
}
}  // namespace

GameManager* LevelServices::Game() {
    GameManager* game = GameManager::Instance();
    // Game() runs on every progress call, so the flag keeps the notice to one log line per
    // LevelServices object.
    if (!game && !_reportedMissingGame) {
        _reportedMissingGame = true;
        engine::Log::Info(std::string(TAG) +
                          "No application object: running as a fresh game (3 hints, level 1 unlocked), nothing is saved");
    }
    return game;
}

// Guards the array index of the fallback: worlds 1 to 4 map to entries 0 to 3. World 5 logs an
// error, then reads as 0 unlocked levels and ignores writes.
bool LevelServices::ValidWorld(int worldNumber) const {
    if (worldNumber >= 1 && worldNumber <= WORLDS_COUNT) return true;
    engine::Log::Error(std::string(TAG) + "Wrong world number '" + std::to_string(worldNumber) + "'");
    return false;
}

int32_t LevelServices::HintsCount() {
    if (GameManager* game = Game()) return game->HintsCount();
    return _hintsCount;
}

void LevelServices::IncHintsCount(int32_t addingHintsCount) {
    if (GameManager* game = Game()) {
        game->IncHintsCount(addingHintsCount);
        return;
    }
    _hintsCount += addingHintsCount;
    // No application object handles this change, so the event is raised here for listeners such as
    // the hint counter. Only a decrease raises it: adding -1 to 3 leaves 2 and fires, adding 2 is
    // silent.
    if (addingHintsCount < 0) GameManager::HintsDecreasedEvent.Invoke();
}

int32_t LevelServices::GetUnlockedLevelNumber(int worldNumber) {
    if (GameManager* game = Game()) return game->GetUnlockedLevelNumber(worldNumber);
    return ValidWorld(worldNumber) ? _unlockedLevels[static_cast<size_t>(worldNumber - 1)] : 0;
}

void LevelServices::SetUnlockedLevelNumber(int worldNumber, int32_t levelNumber) {
    if (GameManager* game = Game()) {
        game->SetUnlockedLevelNumber(worldNumber, levelNumber);
        return;
    }
    if (ValidWorld(worldNumber)) _unlockedLevels[static_cast<size_t>(worldNumber - 1)] = levelNumber;
}

int32_t LevelServices::WinAgainCount() {
    if (GameManager* game = Game()) return game->Player().WinAgainCount();
    return _winAgainCount;
}

void LevelServices::DecWinAgain() {
    if (GameManager* game = Game()) {
        game->Player().DecWinAgain();
        return;
    }
    --_winAgainCount;
}

void LevelServices::SetShowRoomPoints(bool showRoomPoints) {
    // The completion popup is not part of this build yet; its flag has nowhere to go.
    engine::Log::Info(std::string(TAG) + "No completion popup to take ShowRoomPoints = " + (showRoomPoints ? "true" : "false"));
}

void LevelServices::ShowDialog(LevelDialog dialog) {
    DialogController* dialogs = DialogController::instance();
    if (!dialogs) {
        engine::Log::Error(std::string(TAG) + "No dialog controller: cannot show dialog " + DialogName(dialog));
        return;
    }
    engine::Log::Info(std::string(TAG) + "Show dialog " + DialogName(dialog));
    // Any value other than Shop opens the level complete dialog, so a new LevelDialog entry needs
    // its own case here and in DialogName.
    dialogs->ShowDialog(dialog == LevelDialog::Shop ? DialogType::Shop : DialogType::LevelComplete, DialogShow::REPLACE_CURRENT);
}

engine::Component* LevelServices::ApplicationObject() { return Game(); }
