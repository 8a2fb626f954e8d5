#pragma once
// The cell objects the board's templates create: one hexagon picture with its Tile, shared by the
// level scene and the level editor so both boards look and touch alike.
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "game/board/Tile.h"

namespace boardcells {

// A cell picture of the cell image size at the parent's origin; `raycast` lets the picture itself take touches.
Tile& Cell(engine::GameObject& parent, const char* name, engine::SpritePtr sprite, Tile::Type type,
           bool raycast = false);

// A piece cell takes touches on its inner rectangle only: the rectangles of a hexagon grid tile the plane like
// bricks, so a touch near a corner goes to the cell it is really on.
Tile& PieceCell(engine::GameObject& parent);

}  // namespace boardcells
