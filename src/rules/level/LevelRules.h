#pragma once
// The content rules every shipped level record must meet, and the tray layout they judge by.
//
// CheckLevel looks at one record (format, invariants, solvability, board and tray size);
// CheckCollection adds what only the whole set shows (missing records, repeated boards, the
// difficulty curve). The level tool prints these reports; tests call them directly.
#include "rules/level/LevelFormat.h"
#include "rules/level/LevelSolver.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace levelrules {

inline constexpr int MAX_BOARD_COLUMNS = 10;
inline constexpr float MAX_BOARD_WIDTH = 660.0f;   // layout units, width formula of the board
inline constexpr float MAX_BOARD_HEIGHT = 620.0f;  // layout units, height formula of the board
inline constexpr int TRAY_COLUMNS = 17;
inline constexpr int TRAY_ROWS = 7;
inline constexpr int MAX_PIECE_CELLS = 6;
inline constexpr int TUTORIAL_PIECES = 2;
inline constexpr int EARLY_LEVELS = 10;  // world 1 opens with small boards
inline constexpr int EARLY_MIN_PIECES = 2;
inline constexpr int EARLY_MAX_PIECES = 4;
inline constexpr int FINAL_LEVELS = 10;  // the last levels of the last world
inline constexpr int FINAL_MIN_PIECES = 10;
inline constexpr int CURVE_BLOCK = 10;  // levels per block of the rising curve

enum class Rule {
    Malformed,        // the record does not parse (the board would stop building)
    NumberFormat,     // a sign, zero padding or decimal point in a number
    EditorForm,       // not written as the editor writes: every entry ends with "|", no empty items
    RepeatedCell,     // a board cell listed twice
    AnchorPlacement,  // a piece's first cell is not its lowest column's lowest cell
    CellOrder,        // a piece's cells are not column by column, lowest row first
    CoverMismatch,    // the real pieces do not cover every slot exactly once
    DecoyOffBoard,    // a decoy cell that is not a board cell
    PieceSize,        // a piece of more cells than a piece may have
    ManySingles,      // more than one single-cell piece
    Unsolvable,
    NotUnique,       // more than one solution where one is required
    SearchGaveUp,    // the solver hit its node limit
    TutorialPieces,  // the first level must have exactly two pieces
    EarlyLevelSize,  // the first levels of world 1 are small
    FinalLevelSize,  // the last levels of the last world are big and have decoys
    BoardTooWide,    // more columns, or a wider rectangle, than the board area takes
    BoardTooTall,
    TrayOutside,  // a tray cell outside the tray grid
    TrayOverlap,  // two pieces on one tray cell
    TrayCrowded,  // pieces touching in the tray although a spaced layout exists
    MissingRecord,
    UnexpectedRecord,  // a record file no level reads
    DuplicateBoard,
    DuplicateOutline,  // two boards of the same outline, stones or not
    WorldCurve,  // a world not harder than the one before
    LevelCurve,  // a world whose levels do not rise
};
std::string_view RuleName(Rule rule);

struct Violation {
    Rule Kind = Rule::Malformed;
    std::string Message;
};

enum class TrayVerdict {
    Spaced,       // no two pieces touch
    Tight,        // pieces touch, no spaced layout exists
    Crowded,      // pieces touch although a spaced layout exists
    Overlapping,  // two pieces share a cell
    Outside,      // a cell outside the tray grid
    Unknown,      // the record did not parse
};
std::string_view TrayVerdictName(TrayVerdict verdict);

struct LevelReport {
    int World = 0;
    int Level = 0;
    int Slots = 0;
    int Stones = 0;
    int Pieces = 0;
    int Decoys = 0;
    int Singles = 0;    // single-cell pieces
    int Solutions = 0;  // capped at 2
    bool SolutionsExact = false;
    std::int64_t Difficulty = 0;  // solver nodes
    int Columns = 0;
    glm::vec2 BoardSize{0.0f, 0.0f};
    TrayVerdict Tray = TrayVerdict::Unknown;
    std::string BoardKey;    // the board wherever it sits, for spotting repeats
    std::string OutlineKey;  // the same with stones taken as cells: the board's outline
    std::vector<Violation> Violations;

    bool Ok() const { return Violations.empty(); }
    bool Has(Rule rule) const;
};

LevelReport CheckLevel(int world, int level, const levelformat::GameLevelData& record);

struct CollectionEntry {
    int World = 0;
    int Level = 0;
    std::optional<levelformat::GameLevelData> Record;  // none: the file could not be read
    std::string ReadError;
    std::string Source;  // where it came from, for messages
};

struct CollectionOptions {
    bool RequireComplete = true;  // all worlds and levels present, and the curve rules apply
};

struct CollectionReport {
    std::vector<LevelReport> Levels;    // in world, level order
    std::vector<Violation> Violations;  // rules of the whole set
    bool Ok() const;
    int FailedLevels() const;
};

CollectionReport CheckCollection(std::span<const CollectionEntry> entries, const CollectionOptions& options = {});
// Reads <dir>/World_<w>/Level_<l>.asset for every file present (dir is the Levels folder).
CollectionReport CheckDirectory(const std::filesystem::path& levelsDir, const CollectionOptions& options = {});

// Tray geometry. Each piece's cells in the tray: its shape translated to its tray cell.
std::vector<std::vector<glm::vec2>> TrayCells(std::span<const levelformat::PieceRecord> pieces);
TrayVerdict JudgeTray(std::span<const levelformat::PieceRecord> pieces);

// Lays the pieces out in the tray grid, in their order: left to right in one to three rows of
// pieces, with an empty cell between pieces when spaced. Answers one tray cell per piece, or none
// when they do not fit.
std::optional<std::vector<glm::vec2>> ArrangeTray(std::span<const levelformat::PieceRecord> pieces, bool spaced);

// A text naming the board's slots and stones up to translation: two boards that differ only in
// where they sit on the grid get the same key.
std::string BoardKey(std::span<const levelformat::BoardCell> cells);
// The board's outline wherever it sits: the cells it covers, stones counted as cells.
std::string OutlineKey(std::span<const levelformat::BoardCell> cells);

// A level the player could never finish: a board without a free slot, or one the solver proves has no
// solution within the budget (a search that runs out of budget counts as playable). A record with a
// faulty entry is not judged here: it is built up to the fault. Why, or nothing when it can be played.
// The budget keeps the check within a few milliseconds of a level's start whatever the record (the shipped
// ones need at most 6 117 nodes and 45 996 placements tried).
inline constexpr std::int64_t PLAYABLE_CHECK_NODES = 200'000;
inline constexpr std::int64_t PLAYABLE_CHECK_PLACEMENTS = 1'000'000;
std::optional<std::string> WhyUnplayable(const levelformat::GameLevelData& record);

}  // namespace levelrules
