#pragma once
// Pure rules of the level editor: what its inputs accept, which cells the pieces button takes, how groups of
// cells are written as pieces text, and the short verdict the editor shows for a record.
#include <glm/vec2.hpp>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rules/GameShape.h"
#include "rules/level/HexGrid.h"
#include "rules/level/LevelFormat.h"
#include "rules/level/LevelRules.h"

namespace editorrules {

// Records exist only for the worlds and levels the game reads; anything else would be a file nobody loads.
inline constexpr int MIN_WORLD = 1;
inline constexpr int MAX_WORLD = GameShape::WORLDS_COUNT;
inline constexpr int MIN_LEVEL = 1;
inline constexpr int MAX_LEVEL = GameShape::MAX_LEVEL;
inline constexpr int MIN_ROWS = 1;
inline constexpr int MAX_ROWS = 7;
inline constexpr int MIN_COLUMNS = 1;
// The widest board the level scene's board area takes: 10 columns are 651 units wide on a 720-unit screen.
inline constexpr int MAX_COLUMNS = levelrules::MAX_BOARD_COLUMNS;
inline constexpr int TRAY_COLUMNS = levelrules::TRAY_COLUMNS;
inline constexpr int TRAY_ROWS = levelrules::TRAY_ROWS;
inline constexpr int DEFAULT_ROWS = 5;
inline constexpr int DEFAULT_COLUMNS = 6;

struct InputBounds {
    std::optional<int> Min, Max;
};
inline constexpr InputBounds WORLD_BOUNDS{MIN_WORLD, MAX_WORLD};
inline constexpr InputBounds LEVEL_BOUNDS{MIN_LEVEL, MAX_LEVEL};
inline constexpr InputBounds ROW_BOUNDS{MIN_ROWS, MAX_ROWS};
inline constexpr InputBounds COLUMN_BOUNDS{MIN_COLUMNS, MAX_COLUMNS};

// What an input's text becomes: "-" alone is emptied; a number outside the bounds is replaced by the nearer
// bound. Anything else stays as typed.
std::string ClampInputText(const std::string& text, std::optional<int> minValue, std::optional<int> maxValue);
inline std::string ClampInputText(const std::string& text, const InputBounds& bounds) {
    return ClampInputText(text, bounds.Min, bounds.Max);
}
bool InBounds(int value, const InputBounds& bounds);

// Cells column by column, lowest row first: the order a piece must be written in so its first cell is the anchor.
std::vector<glm::vec2> InRecordOrder(std::span<const glm::vec2> cells);

// The cells the pieces button takes: the unmarked ones not already used, in the order given.
std::vector<glm::vec2> FreshCells(std::span<const glm::vec2> unmarked, std::span<const glm::vec2> used);

// One piece as the editor writes it: each cell "col,row-", then the tray cell "col,row", then "-r" for a decoy,
// then "|".
std::string PieceText(std::span<const glm::vec2> cells, glm::vec2 trayCell, bool isExtra);
// The cut so far: every group in record order, each waiting on tray cell 0,0 until the author moves it.
std::string GroupsText(std::span<const std::vector<glm::vec2>> groups);
// A new decoy of these cells on tray cell 0,0.
std::string DecoyText(std::span<const glm::vec2> cells);

// "col,row|" for every slot, then "col,row,2|" for every stone.
std::string PositionsText(std::span<const glm::vec2> slots, std::span<const glm::vec2> stones = {});

// Whether the record's pieces other than decoys cover every slot of its board exactly once (no solver run).
bool PiecesCoverBoard(const levelformat::GameLevelData& record);

// One line for the author: whether the record is a level the game can ship, with its figures or its faults.
std::string Verdict(const levelrules::LevelReport& report);

}  // namespace editorrules
