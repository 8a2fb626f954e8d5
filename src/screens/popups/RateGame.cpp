// CUtils::RateGame marks the game as rated in the application object, which lives above the generic helpers.
#include "dialogs/CUtils.h"
#include "game/progression/GameManager.h"

void CUtils::RateGame() {
    // A page that did not open rated nothing: the game may ask again later.
    if (OpenStore()) GameManager::SetIsGameRated();
}
