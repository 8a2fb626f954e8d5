#include "rules/board/CellEdges.h"

#include <algorithm>

#include "rules/level/HexGrid.h"

namespace boardrules {

std::array<glm::vec2, HEX_EDGE_COUNT> CellsAcrossEdges(glm::vec2 address) {
    const int column = hexgrid::Column(address);
    const float c = static_cast<float>(column);
    const float r = static_cast<float>(hexgrid::Row(address));
    // An even column's side neighbours are at rows r (upper) and r - 1 (lower); an odd column's at r + 1 and r.
    const float upper = column % 2 == 0 ? r : r + 1;
    return {glm::vec2{c, r + 1}, glm::vec2{c + 1, upper},     glm::vec2{c + 1, upper - 1},
            glm::vec2{c, r - 1}, glm::vec2{c - 1, upper - 1}, glm::vec2{c - 1, upper}};
}

uint8_t OuterEdges(std::span<const glm::vec2> cells, size_t index) {
    if (index >= cells.size()) return 0;
    uint8_t mask = 0;
    const auto across = CellsAcrossEdges(cells[index]);
    for (int edge = 0; edge < HEX_EDGE_COUNT; ++edge)
        if (std::find(cells.begin(), cells.end(), across[edge]) == cells.end())
            mask |= static_cast<uint8_t>(1u << edge);
    return mask;
}

}  // namespace boardrules
