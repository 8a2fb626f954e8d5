#pragma once
// The level scene's board references: the templates the board builds its cells and pieces from, the containers
// it fills, and the piece colours.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "rules/board/TrayFit.h"

class Tile;
class Piece;

namespace engine {
class GameObject;
}

class BoardRefs : public engine::Component {
public:
    // Builds a cell under parent and returns it.
    using CellTemplate = std::function<Tile&(engine::GameObject& parent)>;
    // Builds an empty piece under parent: the piece object with its child object for the shadows.
    using PieceTemplate = std::function<Piece&(engine::GameObject& parent)>;
    // One piece colour: the picture of a cell given which of its edges are on the piece's outer border
    // (a mask of boardrules::EdgeBit).
    using CellSkin = std::function<engine::SpritePtr(uint8_t outerEdges)>;

    static BoardRefs* Instance() { return _instance.Get(); }

    CellTemplate tile_background;
    CellTemplate tile_background2;
    CellTemplate tile_background_bottom;
    CellTemplate tile_shadow;
    CellTemplate tile_stone;
    CellTemplate tile_normal;
    PieceTemplate pieceTemplate;

    engine::Ref<engine::GameObject> dragRegion;
    engine::Ref<engine::GameObject> hintPiecesTransform;
    engine::Ref<engine::GameObject> backgroundTilesTransform;
    engine::Ref<engine::GameObject> piecesTransform;
    engine::Ref<engine::GameObject> piecesBottomTransform;
    engine::Ref<engine::GameObject> bottomRegionBGTransform;
    engine::Ref<engine::GameObject> highlightsTransform;
    // Optional: holds the tray pieces' touch areas; drawn under the tray pieces, in the tray's frame.
    engine::Ref<engine::GameObject> trayTouchTransform;
    // Optional: hint cells drawn over the pieces where a piece covers them (a HintsOverPieces), in the board's frame
    // above piecesTransform, with the picture of such a cell for a piece id and its outer edges.
    engine::Ref<engine::GameObject> hintsOverPiecesTransform;
    std::function<engine::SpritePtr(int id, uint8_t outerEdges)> hintOverPieceSkin;
    // Optional: the parent of the three tray containers, scaled as one so the tray's cells fill trayRoom (layout
    // units of its own parent, centred where the tray centres its cells).
    engine::Ref<engine::GameObject> trayZoomTransform;
    engine::Vec2 trayRoom{0.0f, 0.0f};
    // How much the tray may grow its cells at most (more where the screen grows the board).
    float trayZoomLimit = boardrules::MAX_TRAY_ZOOM;

    // Piece colours by piece id.
    std::vector<CellSkin> tileSprites;

    void Awake() override { _instance = this; }

private:
    static inline engine::Ref<BoardRefs> _instance;
};
