/*
 * Groups pieces by shape, finds a free solved place within a group and picks the next hint from
 * that. ChooseHint asks HintPlace, which builds the group with FindSamePieces and tests each place
 * against the pieces lying on the board. Nothing is kept between calls, and the answers are
 * indices into the given span, so they hold only while its order stays the same.
 */
#include "rules/board/HintRules.h"

#include <algorithm>

#include "rules/level/HexGrid.h"

namespace boardrules {

bool SameAddress(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

bool Compare2List(std::span<const glm::vec2> list1, std::span<const glm::vec2> list2) {
    if (list1.size() != list2.size()) return false;
    for (size_t i = 0; i < list1.size(); ++i)
        if (!SameAddress(list1[i], list2[i])) return false;
    return true;
}

std::vector<size_t> FindSamePieces(std::span<const PieceView> pieces, size_t sample) {
    std::vector<size_t> same;
    // An index out of range gives an empty group, which HintPlace turns into no place.
    if (sample >= pieces.size()) return same;
    const PieceView& s = pieces[sample];
    same.push_back(sample);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i == sample) continue;
        const PieceView& p = pieces[i];
        // The comparison goes index by index, so a piece listing the same cells in another order
        // does not count as the same.
        if (Compare2List(hexgrid::GetMatchPositions(p.Center, p.TilePositions, s.Center), s.DefaultPositions))
            same.push_back(i);
    }
    return same;
}

namespace {
bool PlaceTaken(std::span<const PieceView> pieces, std::span<const size_t> same, glm::vec2 place) {
    return std::any_of(same.begin(), same.end(), [&](size_t x) {
        const PieceView& p = pieces[x];
        // The empty test must come before the read of slot 0, the only slot compared with the
        // place.
        return p.Status == PieceStatus::OnBoard && !p.BoardPositions.empty() && SameAddress(p.BoardPositions[0], place);
    });
}

bool IsHinted(const PieceView& p, std::span<const int> hintedIds) {
    return std::find(hintedIds.begin(), hintedIds.end(), p.Id) != hintedIds.end();
}
}  // namespace

std::optional<size_t> HintPlace(std::span<const PieceView> pieces, size_t piece) {
    const std::vector<size_t> same = FindSamePieces(pieces, piece);
    // The piece's own place is tried first. If pieces 0 and 2 share a shape and 0 lies on 2's
    // place, a hint for 2 finds that taken and returns 0, whose place is free.
    for (size_t q : same) {
        if (pieces[q].IsExtra) continue;
        if (!PlaceTaken(pieces, same, pieces[q].Center)) return q;
    }
    return std::nullopt;
}

std::optional<HintChoice> ChooseHint(std::span<const PieceView> pieces, std::span<const int> hintedIds) {
    // Misplaced pieces first.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const PieceView& p = pieces[i];
        if (IsHinted(p, hintedIds) || p.IsExtra || p.Status != PieceStatus::OnBoard || p.BoardPositions.empty())
            continue;
        const std::vector<size_t> same = FindSamePieces(pieces, i);
        const bool wellPlaced = std::any_of(
            same.begin(), same.end(), [&](size_t q) { return SameAddress(pieces[q].Center, p.BoardPositions[0]); });
        if (wellPlaced) continue;
        // A shape with no free place shows nothing; try the next piece rather than spend a hint on nothing.
        if (const auto place = HintPlace(pieces, i)) return HintChoice{i, *place};
    }
    // Then pieces in the tray.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const PieceView& p = pieces[i];
        if (IsHinted(p, hintedIds) || p.IsExtra || p.Status != PieceStatus::OnBottom) continue;
        if (const auto place = HintPlace(pieces, i)) return HintChoice{i, *place};
    }
    return std::nullopt;
}

std::vector<bool> HintCellsUnderPieces(std::span<const glm::vec2> hintCells, std::span<const PieceView> pieces) {
    std::vector<bool> under(hintCells.size(), false);
    // This must run before any cell is marked, because it returns the mask while it is still all
    // false.
    for (const PieceView& p : pieces)
        if (p.Status == PieceStatus::OnBoard && Compare2List(p.BoardPositions, hintCells)) return under;
    for (size_t i = 0; i < hintCells.size(); ++i)
        for (const PieceView& p : pieces) {
            if (p.Status != PieceStatus::OnBoard) continue;
            if (std::any_of(p.BoardPositions.begin(), p.BoardPositions.end(),
                            [&](glm::vec2 slot) { return SameAddress(slot, hintCells[i]); }))
                under[i] = true;
        }
    return under;
}

}  // namespace boardrules
