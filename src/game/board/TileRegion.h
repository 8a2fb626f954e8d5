#pragma once
// The board of the level scene: builds the board cells, the pieces and the tray from a level record, finds the
// slots under a dragged piece, notices a solved board and shows hints.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/board/GameLevel.h"

class Piece;
class Pooler;
class Tile;

namespace engine {
class GameObject;
}

namespace boardrules {
struct PieceView;
}

// Board slots by address, remembering the order they were added in (ties between equally near slots go to the
// earlier one).
class SlotTable {
public:
    // False (and nothing added) when the address is already taken.
    bool Add(glm::vec2 address, Tile* tile);
    Tile* Find(glm::vec2 address) const;
    const std::vector<Tile*>& InOrder() const { return _inOrder; }
    size_t size() const { return _inOrder.size(); }
    bool empty() const { return _inOrder.empty(); }

private:
    std::vector<std::pair<glm::vec2, Tile*>> _entries;
    std::vector<Tile*> _inOrder;
};

class TileRegion : public engine::Component {
public:
    // How long each cell of a solved board takes to fade (unscaled seconds), and the step between cells.
    static constexpr float FADE_TIME = 0.5f;
    static constexpr double FADE_STEP = 0.03;
    // A hint piece appears this many times too large and shrinks to size in HINT_SHRINK_TIME.
    static constexpr float HINT_START_SCALE = 7.0f;
    static constexpr float HINT_SHRINK_TIME = 0.3f;

    static TileRegion* Instance() { return _instance.Get(); }

    SlotTable slots;
    std::vector<Piece*> pieces;  // record order: index = id
    std::vector<Piece*> hintPieces;
    engine::Ref<engine::GameObject> TutorialFinger1;
    engine::Ref<engine::GameObject> TutorialFinger2;
    // Where the record came from, for the log when it is malformed.
    std::string recordName;

    void Awake() override { _instance = this; }

    // Builds the board, then the pieces and the tray. A malformed record stops the building where the fault is
    // met (logged with the record's name and the entry); what was built stays. Answers whether all was built.
    bool Load(const GameLevel& gameLevel);
    bool LoadPieces(const GameLevel& gameLevel);
    Piece& CreatePiece(std::span<const glm::vec2> positions, engine::GameObject& parent);
    // Grows the tray's cells as one to fill the room the scene gives them (BoardRefs::trayRoom); again whenever
    // that room changes.
    void FitTray();
    // Width and height the board's cells take at scale 1, edge to edge; zero before the board is built.
    glm::vec2 BoardCellsSize() const { return _boardCells; }

    static glm::vec3 GetLocalPosition(int col, int row);
    static glm::vec3 GetLocalPosition(glm::vec2 position);
    std::vector<glm::vec2> GetMatchPositions(const Piece& piece, glm::vec2 centerPosition) const;

    // Dragging.
    // The tray piece a touch at this world point picks up: the nearest one whose touch area holds the point.
    Piece* TrayPieceAt(glm::vec2 world) const;
    bool CheckMatch(Piece& piece);
    void ClearCovers(Piece& piece);
    Pooler* HighlightPool() const;

    // Completion.
    void CheckGameComplete();
    std::vector<Tile*> GetTileOnBoard() const;
    static engine::Routine FadeTiles(std::vector<engine::Ref<Tile>> fadedTiles);

    // Hints.
    bool ShowHint();
    bool ShowHint(Piece& piece);
    std::vector<Piece*> FindSamePieces(const Piece& sample) const;
    static bool Compare2List(std::span<const glm::vec2> list1, std::span<const glm::vec2> list2);

    // The pieces as the board rules see them.
    std::vector<boardrules::PieceView> PieceViews() const;

private:
    std::vector<int> HintedIds() const;
    size_t IndexOf(const Piece& piece) const;
    void ShowHintPiece(const Piece& piece, const Piece& place);
    void LogFault(const char* field, const std::string& message) const;
    void BuildTrayTouchAreas(engine::GameObject& container, glm::vec2 trayPosition, glm::vec2 traySize);

    std::vector<glm::vec2> _trayCells;  // centres of the tray cells, in the tray containers' frame
    glm::vec2 _boardCells{0.0f, 0.0f};
    // Touch area of each piece, by piece index.
    std::vector<engine::Ref<engine::GameObject>> _trayTouchAreas;

    static inline engine::Ref<TileRegion> _instance;
};
