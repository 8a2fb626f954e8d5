#pragma once
// Arranges the level screen for the window's shape (boardrules::ArrangeLevel) whenever the shown area or the
// board changes: the portrait layout area, or the board and the tray side by side in a landscape window. A
// window changed while a piece is in the hand or in flight is followed once every piece has settled.
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

class LevelLayout : public engine::Component {
public:
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> boardZoom;  // the board's parent, at the board's centre
    engine::Ref<engine::GameObject> tray;       // the tray's root; its cells are centred TRAY_CELLS_LIFT above it
    engine::Ref<engine::GameObject> trayPanel;
    engine::Ref<engine::GameObject> pause, hint, title, subtitle, tutorialLine;
    float trayPadding = 0;  // the tray's cells keep this far from the panel's edges
    // Above and below the top bar's centre line: the title and the line under it.
    float titleRise = 0, subtitleDrop = 0;

    void Update() override;

private:
    glm::vec2 _shown{-1.0f, -1.0f};
    glm::vec2 _boardCells{-1.0f, -1.0f};
};
