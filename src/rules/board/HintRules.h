#pragma once
// Which piece a hint shows and where. Pieces of identical shape are interchangeable: a piece lies well when it
// covers the place of any piece of its shape, and a hint may show another same piece's place while it is free.
// Pure: pieces are plain data here.
#include <glm/vec2.hpp>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "rules/board/PieceStatus.h"

namespace boardrules {

struct PieceView {
    int Id = 0;
    glm::vec2 Center{0.0f, 0.0f};             // anchor cell in the solved board
    std::vector<glm::vec2> DefaultPositions;  // cells in the solved board, first = anchor
    std::vector<glm::vec2> TilePositions;     // cells minus the anchor
    std::vector<glm::vec2> BoardPositions;    // slots covered while on the board
    PieceStatus Status = PieceStatus::OnBottom;
    bool IsExtra = false;  // decoy
};

// Two addresses closer than 1e-5 (squared length of the difference below 1e-10, single precision).
bool SameAddress(glm::vec2 a, glm::vec2 b);
// Same length and the same address at every index.
bool Compare2List(std::span<const glm::vec2> list1, std::span<const glm::vec2> list2);

// The same pieces of pieces[sample]: the sample first, then every other piece (decoys too) whose shape put on
// the sample's anchor covers exactly the sample's cells in the same order.
std::vector<size_t> FindSamePieces(std::span<const PieceView> pieces, size_t sample);

// The piece whose solved place a hint for pieces[piece] shows: the first same piece that is no decoy and whose
// place is not taken by a same piece lying on the board. None when every such place is taken.
std::optional<size_t> HintPlace(std::span<const PieceView> pieces, size_t piece);

struct HintChoice {
    size_t Piece = 0;  // the piece the hint is for (its colour)
    size_t Place = 0;  // the piece whose solved place is shown
};

// The next hint: a piece lying on the board where no piece of its shape belongs, else a piece in the tray.
// Hinted pieces (their ids in hintedIds), decoys and pieces in the hand or in flight are never chosen. A
// misplaced piece whose shape has no free place is passed over, so the answer names a hint that can be shown.
std::optional<HintChoice> ChooseHint(std::span<const PieceView> pieces, std::span<const int> hintedIds);

// Which cells of a hint (its place's cells) lie under a piece on the board while no piece lies exactly on that
// place. A faint hint in its piece's colour cannot be seen over such a piece (often the very piece it is for, a
// cell off), so those cells are shown in a look of their own. Once a piece fills the place, none is.
std::vector<bool> HintCellsUnderPieces(std::span<const glm::vec2> hintCells, std::span<const PieceView> pieces);

}  // namespace boardrules
