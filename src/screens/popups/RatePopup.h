#pragma once
// Asks a player who enjoys the game for a rating on the store.
#include "dialogs/Dialog.h"

namespace engine {
class GameObject;
}

class RatePopup : public Dialog {
public:
    // Bound to the rate button: marks the game as rated, closes, then opens the store page.
    void RateGame();
};

RatePopup* BuildRatePopup(engine::GameObject& root);
