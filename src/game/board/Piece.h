#pragma once
// One piece: its cells, where it belongs, where it waits in the tray, and the hand that drags it between the
// tray and the board.
//
//   OnBottom / OnBoard --pointer down--> Dragging --release over a full match--> OnTween --> OnBoard
//                                                 --release elsewhere---------> OnTween --> OnBottom
//   OnBoard --replay--> OnTween --> OnBottom
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "engine/Component.h"
#include "engine/Pointer.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "rules/board/PieceStatus.h"

class Tile;

class Piece : public engine::Component {
public:
    using Status = PieceStatus;

    // World units: how far above the finger the lowest cell rides, and the tween speeds and times.
    static constexpr float LIFT_ABOVE_FINGER = 1.3f;
    static constexpr float PICK_UP_TIME = 0.06f;
    static constexpr float TO_BOARD_SPEED = 10.0f;
    static constexpr float TO_TRAY_SPEED = 15.0f;
    static constexpr float REPLAY_TO_TRAY_SPEED = 20.0f;
    static constexpr float TO_TRAY_SCALE_SPEED = 4.0f;

    int id = 0;
    glm::vec2 center{0.0f, 0.0f};
    std::vector<glm::vec2> defaultPositions;
    std::vector<glm::vec2> boardPositions;
    std::vector<glm::vec2> tilePositions;
    std::vector<engine::Ref<Tile>> matches;
    std::vector<Tile*> tiles;  // own cells (children of this piece)
    glm::vec2 bottomPosition{0.0f, 0.0f};
    engine::Ref<Tile> bottomBackground;
    Status status = Status::OnBottom;
    glm::vec3 beginPosition{0.0f, 0.0f, 0.0f};
    glm::vec3 beginTouchPosition{0.0f, 0.0f, 0.0f};
    bool isExtra = false;
    engine::Ref<engine::GameObject> shadows;
    glm::vec3 upDelta{0.0f, 0.0f, 0.0f};
    glm::vec3 boardScale{0.9f, 0.9f, 0.9f};
    // A hint shows where a piece belongs; it is no piece to play with.
    bool isHint = false;

    Tile* tileCenter() const { return tiles.empty() ? nullptr : tiles.front(); }

    void Start() override;
    void LateUpdate() override;

    // How far the cells stand from the anchor, as a factor of their full-size offsets, for a piece drawn at
    // pieceScale: 1 in the tray (at trayScale), rising to 1 / boardScale on the board, so there each cell sits
    // centred on its own slot and only shrinks about its centre.
    // pieceScale, boardScale and trayScale are in the hand's frame, boardPitch is the board's scale there.
    static float CellSpread(float pieceScale, float boardScale, float trayScale, float boardPitch = 1.0f);
    // The board's scale in the hand's frame: 1 but where the screen grows the board (a landscape window).
    static float BoardZoom();
    // The scale a piece lying in the tray has in the hand's frame: the tray scale, times how much the tray is
    // grown to fill its panel.
    static float TrayScale();
    // The colour of id on every cell, and the shadows for the status. The board calls it as soon as the id is
    // set too, so a piece made in the middle of a frame is never drawn uncoloured.
    void ApplyColour();
    void UpdatePiece();

    // Virtual so the level editor's pieces can drag on their own terms.
    virtual void OnPointerDown(engine::PointerEventData& e);
    virtual void OnDrag(engine::PointerEventData& e);
    virtual void OnEndDrag(engine::PointerEventData& e);

    glm::vec3 GetUpDelta() const;
    void MoveToBottom();

    void CompleteMoveToBoard();
    void CompleteMoveToBottom();
    void CompleteMoveToBottom_EndDrag();

    void ResetMatchColor();
    void HighlightMatchColor();
    void UpdateTileBoardPosition();

private:
    void SpreadCells();

    engine::TweenHandle _liftTween;
    float _spreadForScale = -1.0f;  // the piece scale the cells were last spread for
};
