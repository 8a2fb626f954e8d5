// CUtils::RateGame marks the game as rated in the application object, which lives above the generic helpers.
#include "progression/GameManager.h"
#include "ui/CUtils.h"

void CUtils::RateGame() {
    OpenStore();
    GameManager::SetIsGameRated();
}
