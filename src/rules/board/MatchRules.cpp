/*
 * Turns the anchor cell of a dragged piece into a list of slot indices. FindMatch asks
 * NearestFreeSlot for a starting slot, has the hex grid lay the piece's cells out from it, then
 * looks each cell up with FindSlot.
 */
#include "rules/board/MatchRules.h"

#include "rules/level/HexGrid.h"
#include <glm/geometric.hpp>

namespace boardrules {

std::optional<size_t> NearestFreeSlot(std::span<const SlotView> slots, glm::vec3 point, float maxDistance) {
    std::optional<size_t> best;
    float bestDistance = 0.0f;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].HasCover) continue;
        const float distance = glm::length(slots[i].World - point);
        // Strictly nearer only: an equally near later slot never replaces an earlier one.
        if (!best || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    // The limit itself is out of reach: with 0.4, a slot at exactly 0.4 is refused.
    if (!best || !(bestDistance < maxDistance)) return std::nullopt;
    return best;
}

// Compares floats exactly, so a cell address must come out identical to the stored one; there is
// no tolerance.
std::optional<size_t> FindSlot(std::span<const SlotView> slots, glm::vec2 position) {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].Position == position) return i;
    return std::nullopt;
}

MatchResult FindMatch(std::span<const SlotView> slots, glm::vec3 anchorWorld, glm::vec2 anchorPosition,
                      std::span<const glm::vec2> tilePositions, float maxDistance) {
    MatchResult result;
    const auto nearest = NearestFreeSlot(slots, anchorWorld, maxDistance);
    if (!nearest) return result;
    for (glm::vec2 cell : hexgrid::GetMatchPositions(anchorPosition, tilePositions, slots[*nearest].Position)) {
        const auto slot = FindSlot(slots, cell);
        // Off the board and already covered count the same: either ends the search with Full still
        // false.
        if (!slot || slots[*slot].HasCover) return result;
        result.Matches.push_back(*slot);
    }
    result.Full = true;
    return result;
}

}  // namespace boardrules
