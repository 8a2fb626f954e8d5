#pragma once
// The home screen: shows the button for the makers' other games once the player has finished two levels of
// the first world and the catalogue is ready, and keeps it for the rest of the visit.
#include "game/board/BaseController.h"

class HomeController : public BaseController {
public:
    void SetOurGamesButton(engine::GameObject* value) { _ourGamesButton = value; }

    void ShowOurGamesWindow();
    bool IsOurGamesButtonVisible() const { return _isOurGamesButtonVisible; }

    void Awake() override;
    void Update() override;

private:
    engine::GameObject* _ourGamesButton = nullptr;

    bool _isOurGamesButtonVisible = false;
};
