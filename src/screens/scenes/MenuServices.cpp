/*
 * Passes the menu screens' questions and requests on to the game's managers and shared state.
 * Managers are looked up anew on each call, and where one is checked for null a missing one gives
 * a harmless default, so a screen can run without it.
 */
#include "screens/scenes/MenuServices.h"

#include "dialogs/ButtonSound.h"
#include "dialogs/CUtils.h"
#include "dialogs/DialogController.h"
#include "dialogs/ScreenFader.h"
#include "engine/Runtime.h"
#include "game/progression/GameManager.h"
#include "game/progression/GameState.h"
#include "screens/popups/QuitGame.h"
#include "services/ourgames/OurGamesManager.h"

using namespace services;

namespace menu {
int ChosenWorld() { return GameState::chosenWorld; }
void SetChosenWorld(int world) { GameState::chosenWorld = world; }
int ChosenLevel() { return GameState::chosenLevel; }
void SetChosenLevel(int level) { GameState::chosenLevel = level; }

// Without a manager the answer is level 1, the start of a world, while PlayerLevel falls back to
// 0.
int32_t UnlockedLevel(int world) {
    GameManager* game = GameManager::Instance();
    return game ? game->GetUnlockedLevelNumber(world) : 1;
}

int32_t PlayerLevel() {
    GameManager* game = GameManager::Instance();
    return game ? game->Player().Level() : 0;
}

void LoadScene(Scene scene, bool useScreenFader) { CUtils::LoadScene(scene, useScreenFader); }

// A missing fader counts as idle; otherwise code waiting for the fade to end would wait forever.
bool IsScreenFaderIdle() {
    const ScreenFader* fader = ScreenFader::Instance();
    return !fader || fader->IsFinished();
}

bool IsDialogShowing() {
    const DialogController* dialogs = DialogController::Instance();
    return dialogs && dialogs->IsDialogShowing();
}

void PlayButtonSound() { ui::PlayDefaultButtonSound(); }

bool IsOurGamesReady() {
    const OurGamesManager* catalogue = OurGamesManager::Instance();
    return catalogue && catalogue->IsReady;
}

void ShowQuitConfirmation() {
    if (QuitGame* quit = QuitGame::Instance()) quit->ShowConfirmDialog();
}

}  // namespace menu
