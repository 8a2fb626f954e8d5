/*
 * Passes the menu screens' questions and requests on to the static GameState and the game's
 * singletons. The singletons are looked up on each call and may be absent; the answer then is a
 * plain default, and a request to quit is dropped.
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

namespace menu {
int ChosenWorld() { return GameState::chosenWorld; }
void SetChosenWorld(int world) { GameState::chosenWorld = world; }
int ChosenLevel() { return GameState::chosenLevel; }
void SetChosenLevel(int level) { GameState::chosenLevel = level; }

int32_t UnlockedLevel(int world) {
    GameManager* game = GameManager::Instance();
    return game ? game->GetUnlockedLevelNumber(world) : 1;
}

int32_t PlayerLevel() {
    GameManager* game = GameManager::Instance();
    // At level 0 a world button still opens if its required level is 0.
    return game ? game->Player().Level() : 0;
}

void LoadScene(int sceneIndex, bool useScreenFader) { CUtils::LoadScene(sceneIndex, useScreenFader); }

bool IsScreenFaderIdle() {
    const ScreenFader* fader = ScreenFader::instance();
    // A missing fader counts as idle; otherwise the back key handlers that wait for it would never
    // respond.
    return !fader || fader->IsFinished();
}

bool IsDialogShowing() {
    const DialogController* dialogs = DialogController::instance();
    return dialogs && dialogs->IsDialogShowing();
}

void PlayButtonSound() { ui::PlayDefaultButtonSound(); }

bool IsOurGamesReady() {
    const OurGamesManager* catalogue = OurGamesManager::Instance();
    // Without a manager the answer is no, which keeps the home screen's button hidden.
    return catalogue && catalogue->IsReady;
}

void ShowQuitConfirmation() {
    if (QuitGame* quit = QuitGame::instance()) quit->ShowConfirmDialog();
}

}  // namespace menu
