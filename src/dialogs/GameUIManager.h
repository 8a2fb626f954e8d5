#pragma once
// The game's UI manager: every plain message becomes a toast.
#include "dialogs/views/UIManager.h"

class GameUIManager : public UIManager {
public:
    static constexpr double MESSAGE_SECONDS = 3.0;
    void ShowSimpleMessage(const std::string& message) override;
};
