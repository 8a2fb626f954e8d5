#pragma once
// Which free board slots a dragged piece would cover: the free slot nearest to its anchor cell, and the
// slots its shape covers from there. Pure: slots and pieces are plain data here.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace boardrules {

// World units: the anchor must come strictly closer than this to a free slot.
inline constexpr float MATCH_DISTANCE = 0.4f;

struct SlotView {
    glm::vec2 Position{0.0f, 0.0f};  // board cell
    glm::vec3 World{0.0f, 0.0f, 0.0f};
    bool HasCover = false;
};

// The free slot nearest to point (straight-line distance), if it is nearer than maxDistance. Among slots at
// the same distance the first in the list wins, so the record order settles ties.
std::optional<size_t> NearestFreeSlot(std::span<const SlotView> slots, glm::vec3 point,
                                      float maxDistance = MATCH_DISTANCE);

// First slot with this address, if any.
std::optional<size_t> FindSlot(std::span<const SlotView> slots, glm::vec2 position);

struct MatchResult {
    // Slots found for the piece's cells, in cell order. After a failed search it keeps the ones found before
    // the cell that had no free slot.
    std::vector<size_t> Matches;
    bool Full = false;
};

// The slots a piece would cover if released now. Only the nearest free slot is tried: if the shape does not fit
// there, the drop fails even when a slightly farther slot would take it.
MatchResult FindMatch(std::span<const SlotView> slots, glm::vec3 anchorWorld, glm::vec2 anchorPosition,
                      std::span<const glm::vec2> tilePositions, float maxDistance = MATCH_DISTANCE);

}  // namespace boardrules
