#pragma once
// The home screen: shows the button for the makers' other games once the player has finished two levels of
// the first world and the catalogue is ready, and keeps it for the rest of the visit.
#include "game/board/BaseController.h"

class HomeController : public BaseController {
public:
    engine::GameObject* _ourGamesButton = nullptr;

    void ShowOurGamesWindow();
    bool IsOurGamesButtonVisible() const { return _isOurGamesButtonVisible; }

    void Awake() override;
    void Update() override;

private:
    bool _isOurGamesButtonVisible = false;
};
