/*
 * Builds the hexagon cell objects and fills a BoardRefs with the functions that make them. Each
 * template goes through Cell, which puts a picture and its Tile on one object, so the kinds differ
 * only in name, picture and tile type, plus a touch area for piece cells. Nothing is created while
 * the templates are filled in; a cell appears when its template is called with a parent.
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

// The picture keeps raycast off because it is drawn larger than the cell and would overlap its
// neighbours' touches. The clear child image marks the touch area instead.
Tile& PieceCell(engine::GameObject& parent) {
    Tile& tile = Cell(parent, "Cell", boardart::PlainPieceCell(), Tile::Type::Normal);
    engine::GameObject& hit = engine::GameObject::Create("Touch", &tile.gameObject());
    hit.size = {hexgrid::COLUMN_STEP, hexgrid::HEIGHT};
    hit.AddComponent<engine::Image>(engine::Sprite::White(), engine::colors::Clear);
    return tile;
}

// Colours wrap round: with 10 colours, id 12 would wear colour 2. Skins are appended, so the list
// should be empty beforehand for index and piece id to agree.
void FillCellTemplates(BoardRefs& refs, int skins) {
    using engine::GameObject;
    refs.tile_background = [](GameObject& p) -> Tile& {
        return Cell(p, "Slot", boardart::Slot(), Tile::Type::Background);
    };
    refs.tile_background2 = [](GameObject& p) -> Tile& {
        return Cell(p, "SlotBacking", boardart::SlotBacking(), Tile::Type::Background);
    };
    refs.tile_background_bottom = [](GameObject& p) -> Tile& {
        return Cell(p, "TrayCell", boardart::TrayCell(), Tile::Type::Background);
    };
    refs.tile_shadow = [](GameObject& p) -> Tile& {
        return Cell(p, "Shadow", boardart::CellShadow(), Tile::Type::Normal);
    };
    refs.tile_stone = [](GameObject& p) -> Tile& { return Cell(p, "Stone", boardart::Stone(), Tile::Type::Stone); };
    refs.tile_normal = [](GameObject& p) -> Tile& { return PieceCell(p); };
    refs.hintOverPieceSkin = [](int id, uint8_t outerEdges) {
        return boardart::HintOverPiece(id % boardart::PieceColorCount(), outerEdges);
    };
    for (int i = 0; i < skins; ++i) {
        const int colour = i % boardart::PieceColorCount();
        refs.tileSprites.push_back([colour](uint8_t outerEdges) { return boardart::PieceCell(colour, outerEdges); });
    }
}

}  // namespace boardcells
