#pragma once
// A hint is drawn faintly in its piece's colour, so over a piece on the board (often the very piece it is for,
// lying a cell off) it cannot be told from that piece. Wherever a piece covers a hint cell while no piece fills
// the hint's place, the cell is drawn again in a look of its own: a white veil with the colour's outline. The
// copies follow their hint's place and scale.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class Piece;

namespace engine {
class GameObject;
}

class HintsOverPieces : public engine::Component {
public:
    // From now on, draws the cells of this hint piece over the pieces where one covers them.
    void Follow(const Piece& hint);
    void LateUpdate() override;

private:
    struct Copy {
        engine::Ref<const Piece> hint;
        engine::Ref<engine::GameObject> root;
        std::vector<engine::Ref<engine::GameObject>> cells;  // in the hint's cell order
    };
    std::vector<Copy> _copies;
};
