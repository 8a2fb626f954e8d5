#pragma once
// A board cell of the level editor: a click marks or unmarks it (an unmarked cell and its label go transparent).
#include "engine/Component.h"
#include "engine/Pointer.h"

class Tile;

class EditorCell : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& e) override;

    // Shows a cell's selection flag: opaque when active, fully transparent when not.
    static void ShowActive(Tile& tile);
};
