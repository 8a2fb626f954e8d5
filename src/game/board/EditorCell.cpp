/*
 * Toggles a background cell's isActive flag on a click while a level is being made, then redraws
 * the cell from that flag.
 */
#include "game/board/EditorCell.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/board/Tile.h"
#include "game/board/Utils.h"

void EditorCell::OnPointerClick(engine::PointerEventData&) {
    Tile* tile = gameObject().GetComponent<Tile>();
    if (!tile || !Utils::IsMakingLevel() || tile->type != Tile::Type::Background) return;
    tile->isActive = !tile->isActive;
    ShowActive(*tile);
}

void EditorCell::ShowActive(Tile& tile) {
    const float alpha = tile.isActive ? 1.0f : 0.0f;
    // Only the alpha changes; the object stays enabled so that another click can mark the cell
    // again.
    if (engine::Image* image = tile.image.Get()) image->color.a = alpha;
    if (engine::Text* label = tile.gameObject().GetComponentInChildren<engine::Text>()) label->color.a = alpha;
}
