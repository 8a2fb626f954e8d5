#pragma once
// The level record: its two texts, how they parse into cell addresses, and the record file.
//
// positions: entries separated by "|", each "col,row" (a slot) or "col,row,<anything>" (a stone,
//            drawn as part of the board but never covered).
// pieces:    pieces separated by "|"; a piece is items separated by "-": its cells in the solved
//            board (first = anchor), then its tray cell, then optionally "r" for a decoy.
// Empty entries and items are skipped everywhere, so "||" and "--" are harmless.
//
// Parsing never throws: it returns what it read up to the first fault plus the fault itself,
// because the board builds everything before the fault and stops there.
#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace levelformat {

// The largest column or row a record may name, either way.
inline constexpr int MAX_COORDINATE = 1'000'000;

// Splits text at a single separator, dropping empty pieces; an empty text gives an empty list.
std::vector<std::string> BuildListFromString(std::string_view text, char separator);

// A decimal integer as the records write it: optional sign and digits, nothing else.
std::optional<int> ParseInt(std::string_view text);

// "col,row" (extra fields ignored) to an address; none when a field is missing or not a number.
std::optional<glm::vec2> ConvertToVector2(std::string_view text);
// The address as "col,row", each component truncated and written as a plain integer.
std::string ConvertToString(glm::vec2 address);

enum class ParseErrorKind {
    BadNumber,         // a column or row that is not a decimal integer of at most MAX_COORDINATE either way
    TooFewFields,      // an entry or item with fewer than two fields
    RepeatedSlot,      // the same slot twice in positions
    PieceWithoutCell,  // a piece with nothing before its tray cell
};

struct ParseError {
    ParseErrorKind Kind = ParseErrorKind::BadNumber;
    int EntryIndex = 0;  // index of the faulty entry (positions) or piece (pieces) after skipping empties
    std::string Entry;   // the faulty entry's text
    std::string Message() const;
};

struct BoardCell {
    glm::vec2 Position{0.0f, 0.0f};
    bool IsStone = false;
};

// positions parsed. The board makes two passes over the entries: the first (one background
// layer per entry) stops at a BadNumber or TooFewFields fault, the second (slots and stones) at a
// RepeatedSlot. So Cells holds, in record order, the entries the first pass gets through: those
// before a BadNumber / TooFewFields entry, or every entry for a RepeatedSlot, where the second
// pass must stop at Error->EntryIndex.
struct ParsedPositions {
    std::vector<BoardCell> Cells;
    std::optional<ParseError> Error;

    bool Ok() const { return !Error; }
    std::vector<glm::vec2> Slots() const;  // slot addresses in record order
};

struct PieceRecord {
    int Id = 0;                      // index in the piece list; picks the colour
    std::vector<glm::vec2> Cells;    // cells in the solved board, record order, first = anchor
    glm::vec2 TrayCell{0.0f, 0.0f};  // tray cell under the anchor
    bool IsExtra = false;            // decoy

    glm::vec2 Anchor() const { return Cells.front(); }
    std::vector<glm::vec2> TilePositions() const;  // each cell minus the anchor
};

// pieces parsed. Pieces holds every piece before the first faulty one; the faulty piece itself
// is not included (the board creates a piece only once its text has been read).
struct ParsedPieces {
    std::vector<PieceRecord> Pieces;
    std::optional<ParseError> Error;

    bool Ok() const { return !Error; }
};

ParsedPositions ParsePositions(std::string_view text);
ParsedPieces ParsePieces(std::string_view text);

// The level record as stored.
struct GameLevelData {
    std::string positions;
    std::string pieces;
    bool operator==(const GameLevelData&) const = default;
};

struct ParsedLevel {
    ParsedPositions Board;
    ParsedPieces Pieces;
    bool Ok() const { return Board.Ok() && Pieces.Ok(); }
};

ParsedLevel ParseLevel(const GameLevelData& level);

// Texts in the form the level editor writes: every entry ends with "|", stones are written with a
// third field "2" (the stone tile type).
std::string WritePositions(std::span<const BoardCell> cells);
std::string WritePieces(std::span<const PieceRecord> pieces);

// "World_" + w + "/Level_" + l: a record's name within the levels folder.
std::string LevelName(int world, int level);
// "Levels/" + the name: the resource path the game looks the record up by.
std::string LevelResourcePath(int world, int level);
// The record file under a levels folder: <levelsDir>/World_w/Level_l.asset.
std::filesystem::path LevelFileIn(const std::filesystem::path& levelsDir, int world, int level);
// The record file under an asset root: <root>/Levels/World_w/Level_l.asset.
std::filesystem::path LevelFilePath(const std::filesystem::path& assetRoot, int world, int level);
inline constexpr std::string_view LEVEL_FILE_EXTENSION = ".asset";
// The folder of an asset root that holds the records (World_w/Level_l.asset).
inline constexpr const char* LEVELS_FOLDER = "Levels";

// Record file contents: a JSON object {"positions": "...", "pieces": "..."}. A missing field reads
// as empty text; a field that is not text, or text that is not a JSON object, is an error. So is a
// record past the limits below: the largest shipped one is 553 bytes with 114 cells, and a board of
// more than a thousand cells could not be shown anyway.
inline constexpr size_t MAX_RECORD_BYTES = 64 * 1024;
inline constexpr size_t MAX_POSITION_ENTRIES = 1024;
inline constexpr size_t MAX_PIECE_ENTRIES = 256;
std::string LevelRecordToJson(const GameLevelData& level);
std::optional<GameLevelData> LevelRecordFromJson(std::string_view json, std::string* error = nullptr);

// File access. Reading an absent file gives none. Writing goes through a temporary file renamed
// into place, so a failed write never leaves half a record behind.
std::optional<GameLevelData> ReadLevelFile(const std::filesystem::path& file, std::string* error = nullptr);
bool WriteLevelFile(const std::filesystem::path& file, const GameLevelData& level, std::string* error = nullptr);

}  // namespace levelformat
