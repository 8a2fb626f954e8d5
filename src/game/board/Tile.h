#pragma once
// One hexagonal cell: a board slot, a stone, a cell of a piece, a piece cell's shadow or a tray background.
// A piece's cells take the touches on it and hand them to their piece.
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Pointer.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

class Piece;

class Tile : public engine::Component,
             public engine::IPointerDownHandler,
             public engine::IDragHandler,
             public engine::IPointerUpHandler {
public:
    enum class Type { Background = 0, Normal = 1, Stone = 2 };

    Type type = Type::Normal;
    bool isActive = true;                 // selection flag of the level editor
    bool hasCover = false;                // board slot: a placed piece covers it
    glm::vec2 position{0.0f, 0.0f};       // the cell's own address
    glm::vec2 boardPosition{0.0f, 0.0f};  // piece cell: the slot it covers while its piece lies on the board
    engine::Ref<Piece> piece;             // piece cell: its piece

    // The cell's picture (set by its template).
    engine::Ref<engine::Image> image;

    // A pointer release ends the drag, so a tap without movement picks a piece up and lets it go at once.
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};
