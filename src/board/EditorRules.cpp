/*
 * Builds the text the level editor puts in its inputs and its records, working from the arguments
 * alone.
 */
#include "board/EditorRules.h"

#include <charconv>

#include "board/LevelFormat.h"

namespace editorrules {

namespace {
std::string Number(int value) {
    // Sixteen characters hold any 32-bit int: the longest, -2147483648, takes 11.
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}
}  // namespace

std::string ClampInputText(const std::string& text, std::optional<int> minValue, std::optional<int> maxValue) {
    if (text == "-") return "";
    const std::optional<int> value = levelformat::ParseInt(text);
    // Text that is no number passes through, so an emptied input can stay empty while the user
    // types.
    if (!value) return text;
    if (minValue && *value < *minValue) return Number(*minValue);
    if (maxValue && *value > *maxValue) return Number(*maxValue);
    return text;
}

// Cells (1,2) and (1,3) with tray cell (4,0) as a decoy give "1,2-1,3-4,0-r|".
std::string PieceText(std::span<const glm::vec2> cells, glm::vec2 trayCell, bool isExtra) {
    std::string text;
    for (glm::vec2 cell : cells) text += levelformat::ConvertToString(cell) + "-";
    text += levelformat::ConvertToString(trayCell);
    if (isExtra) text += "-r";
    return text + "|";
}

std::string PositionsText(std::span<const glm::vec2> cells) {
    std::string text;
    for (glm::vec2 cell : cells) text += levelformat::ConvertToString(cell) + "|";
    return text;
}

}  // namespace editorrules
