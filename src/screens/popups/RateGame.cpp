// CUtils::RateGame marks the game as rated in the application object, which lives above the generic helpers.
#include "dialogs/CUtils.h"
#include "game/progression/GameManager.h"

void CUtils::RateGame() {
    OpenStore();
    GameManager::SetIsGameRated();
}
