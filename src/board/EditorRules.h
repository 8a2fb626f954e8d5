#pragma once
// Pure rules of the level editor: what its inputs accept and how it writes groups of cells as pieces text.
#include <glm/glm.hpp>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace editorrules {

inline constexpr int MIN_ROWS = 1;
inline constexpr int MAX_ROWS = 7;
inline constexpr int MIN_COLUMNS = 1;
// Wider boards leave the level scene's board area.
inline constexpr int MAX_COLUMNS = 10;
inline constexpr int TRAY_COLUMNS = 17;
inline constexpr int TRAY_ROWS = 7;
inline constexpr int DEFAULT_ROWS = 5;
inline constexpr int DEFAULT_COLUMNS = 6;

// What an input's text becomes: "-" alone is emptied; a number outside [minValue, maxValue] is replaced by the
// nearer bound. Anything else stays as typed.
std::string ClampInputText(const std::string& text, std::optional<int> minValue, std::optional<int> maxValue);

// One piece as the editor writes it: each cell "col,row-", then the tray cell "col,row", then "-r" for a decoy,
// then "|".
std::string PieceText(std::span<const glm::vec2> cells, glm::vec2 trayCell, bool isExtra);

// "col,row|" for every cell.
std::string PositionsText(std::span<const glm::vec2> cells);

}  // namespace editorrules
