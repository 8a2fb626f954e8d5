/*
 * Builds a board cell as a child object with an Image and a Tile that points back at it; PieceCell
 * starts from Cell and adds a separate child for touches.
 */
#include "game/board/BoardCells.h"

#include <utility>

#include "engine/Image.h"
#include "game/board/BoardArt.h"
#include "rules/level/HexGrid.h"

namespace boardcells {

Tile& Cell(engine::GameObject& parent, const char* name, engine::SpritePtr sprite, Tile::Type type, bool raycast) {
    engine::GameObject& o = engine::GameObject::Create(name, &parent);
    o.anchor = {0, 0};
    o.size = boardart::CELL_IMAGE_SIZE;
    auto& image = o.AddComponent<engine::Image>(std::move(sprite));
    image.raycastTarget = raycast;
    auto& tile = o.AddComponent<Tile>();
    tile.type = type;
    tile.image = &image;
    return tile;
}

Tile& PieceCell(engine::GameObject& parent) {
    Tile& tile = Cell(parent, "Cell", boardart::PlainPieceCell(), Tile::Type::Normal);
    engine::GameObject& hit = engine::GameObject::Create("Touch", &tile.gameObject());
    hit.size = {hexgrid::COLUMN_STEP, hexgrid::HEIGHT};
    // Cell was called with raycast left at false, so this transparent image takes the touches
    // instead of the visible picture.
    hit.AddComponent<engine::Image>(engine::Sprite::White(), engine::colors::Clear);
    return tile;
}

}  // namespace boardcells
