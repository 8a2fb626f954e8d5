#pragma once
// The board's pictures, drawn by code as SVG: board slots and their dark backing, stones, tray cells, piece
// cells in candy colours with their outline along the piece's outer border, shadows, highlight rings.
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/Sprite.h"

namespace boardart {

// Pictures of a cell are drawn this much larger than the cell on every side, so neighbours overlap a little
// and no seam shows between them. A cell's image is CELL_IMAGE_SIZE, centred on the cell.
inline constexpr float CELL_MARGIN = 3.0f;
inline constexpr engine::Vec2 CELL_IMAGE_SIZE{84.0f + 2 * CELL_MARGIN, 72.744f + 2 * CELL_MARGIN};
// The highlight ring's picture: a hexagon with room for its glow around it.
inline constexpr engine::Vec2 HIGHLIGHT_SIZE{104.0f, 92.74f};

// Number of piece colours; piece id i wears colour i.
int PieceColorCount();
engine::Color PieceColor(int index);
// A cell of piece colour index whose edges in outerEdges (boardrules::EdgeBit mask) are on the outer border.
engine::SpritePtr PieceCell(int index, uint8_t outerEdges);
// A hint cell drawn over a piece that covers it: a white veil with the colour's outline along outerEdges.
engine::SpritePtr HintOverPiece(int index, uint8_t outerEdges);
// The cell a piece shows before it has its colour.
engine::SpritePtr PlainPieceCell();

engine::SpritePtr Slot();
engine::SpritePtr SlotBacking();
engine::SpritePtr Stone();
engine::SpritePtr TrayCell();
engine::SpritePtr CellShadow();
engine::SpritePtr Highlight();
engine::SpritePtr Finger();
engine::SpritePtr Background();
// A soft rounded panel behind the tray (white, tinted by the image colour).
engine::SpritePtr TrayPanel();

// The SVG text of a piece cell, for tools and tests.
std::string PieceCellSvg(engine::Color base, uint8_t outerEdges);

}  // namespace boardart
