/*
 * Converts level records between their two texts, parsed cells and pieces, and a JSON file.
 * Parsing runs from BuildListFromString through ReadAddress to ParseInt, and the first fault in a
 * text ends its parse with an error quoting the entry. ReadLevelFile checks size, JSON shape and
 * entry counts but not the addresses, so a record it returns still has to go through ParseLevel.
 * Failures to read or write are told by the return value, with a message if the caller passed a
 * place for it.
 */
#include "rules/level/LevelFormat.h"

#include "rules/input/InputLimitRules.h"
#include "rules/input/JsonReadRules.h"
#include "rules/level/HexGrid.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

namespace levelformat {
namespace {

// Fields of an entry: a plain split, empty fields kept (only "|" and "-" lists drop empties).
std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    // The fields are views into text and must not outlive it. Empty text gives one empty field,
    // not an empty list.
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

void AppendInt(std::string& out, int value) {
    // The longest 32-bit int, -2147483648, takes 11 characters, so to_chars has room for any value
    // and its error code needs no check.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendAddress(std::string& out, glm::vec2 address) {
    AppendInt(out, hexgrid::Column(address));
    out += ',';
    AppendInt(out, hexgrid::Row(address));
}

// Reads "col,row[,...]" into an address or says what is wrong with it.
std::optional<ParseErrorKind> ReadAddress(std::string_view entry, glm::vec2& address, size_t& fieldCount) {
    const auto fields = SplitFields(entry, ',');
    // Set before any fault is returned; ParsePositions uses this count to tell stones from slots.
    fieldCount = fields.size();
    if (fields.size() < 2) return ParseErrorKind::TooFewFields;
    const auto col = ParseInt(fields[0]);
    const auto row = ParseInt(fields[1]);
    if (!col || !row) return ParseErrorKind::BadNumber;
    // Far beyond any board, and small enough that the grid arithmetic on floats stays exact.
    if (std::abs(*col) > MAX_COORDINATE || std::abs(*row) > MAX_COORDINATE) return ParseErrorKind::BadNumber;
    address = {static_cast<float>(*col), static_cast<float>(*row)};
    // No value means success: what this returns is the fault, so callers enter their error branch
    // when it holds something.
    return std::nullopt;
}

// Copies the entry, so the error stays usable after the parsed text is gone.
ParseError MakeError(ParseErrorKind kind, size_t index, std::string_view entry) {
    return ParseError{kind, static_cast<int>(index), std::string(entry)};
}

// Entries that are not empty, as the parsers count them.
size_t CountEntries(std::string_view text, char separator) {
    // Gives the size of the list BuildListFromString would return, without copying each entry into
    // a string.
    size_t count = 0;
    for (std::string_view field : SplitFields(text, separator)) count += field.empty() ? 0 : 1;
    return count;
}

// std::set needs an ordering, and glm vectors have no operator< of their own. Column decides
// first, then row, so two addresses are the same key only when both match.
struct AddressLess {
    bool operator()(glm::vec2 a, glm::vec2 b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

}  // namespace

std::vector<std::string> BuildListFromString(std::string_view text, char separator) {
    std::vector<std::string> list;
    for (std::string_view field : SplitFields(text, separator)) {
        if (!field.empty()) list.emplace_back(field);
    }
    return list;
}

std::optional<int> ParseInt(std::string_view text) {
    // std::from_chars accepts a minus sign but no plus, so a leading plus is dropped first. "+5"
    // reads as 5, while "+-5" keeps its plus and is refused instead of passing as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end must be checked as well:
    // "12a" would otherwise read as 12. A number too large for an int sets the error code.
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

std::optional<glm::vec2> ConvertToVector2(std::string_view text) {
    glm::vec2 address{};
    size_t fieldCount = 0;
    if (ReadAddress(text, address, fieldCount)) return std::nullopt;
    return address;
}

std::string ConvertToString(glm::vec2 address) {
    std::string text;
    AppendAddress(text, address);
    return text;
}

std::string ParseError::Message() const {
    std::string what;
    switch (Kind) {
        case ParseErrorKind::BadNumber: what = "a column or row that is not a whole number up to a million"; break;
        case ParseErrorKind::TooFewFields: what = "fewer than two fields"; break;
        case ParseErrorKind::RepeatedSlot: what = "a slot listed before"; break;
        case ParseErrorKind::PieceWithoutCell: what = "no cell before its tray cell"; break;
    }
    // The index counts from 0: a first entry "5" gives "entry 0 '5' has fewer than two fields".
    std::string message = "entry ";
    AppendInt(message, EntryIndex);
    message += " '" + Entry + "' has " + what;
    return message;
}

std::vector<glm::vec2> ParsedPositions::Slots() const {
    std::vector<glm::vec2> slots;
    for (const BoardCell& cell : Cells) {
        if (!cell.IsStone) slots.push_back(cell.Position);
    }
    return slots;
}

std::vector<glm::vec2> PieceRecord::TilePositions() const { return hexgrid::OffsetsFromAnchor(Cells); }

ParsedPositions ParsePositions(std::string_view text) {
    ParsedPositions parsed;
    // Empties are gone before indexing, so "1,1||2,x|" reports its fault at index 1. It also means
    // Cells[i] comes from entries[i], which the second pass relies on to quote a repeated slot.
    const auto entries = BuildListFromString(text, '|');
    for (size_t i = 0; i < entries.size(); ++i) {
        BoardCell cell;
        size_t fieldCount = 0;
        if (const auto fault = ReadAddress(entries[i], cell.Position, fieldCount)) {
            parsed.Error = MakeError(*fault, i, entries[i]);
            return parsed;
        }
        // Only the number of fields counts, not what the third one holds: "3,2,2" and even "3,2,"
        // are stones.
        cell.IsStone = fieldCount >= 3;
        parsed.Cells.push_back(cell);
    }
    // Second pass: slots go into a lookup by address, where a repeat is fatal. Stones are not
    // looked up, so a stone sharing an address is not a fault here (the checker reports it).
    std::set<glm::vec2, AddressLess> seenSlots;
    for (size_t i = 0; i < parsed.Cells.size(); ++i) {
        const BoardCell& cell = parsed.Cells[i];
        if (cell.IsStone) continue;
        if (!seenSlots.insert(cell.Position).second) {
            parsed.Error = MakeError(ParseErrorKind::RepeatedSlot, i, entries[i]);
            return parsed;
        }
    }
    return parsed;
}

ParsedPieces ParsePieces(std::string_view text) {
    ParsedPieces parsed;
    const auto pieceTexts = BuildListFromString(text, '|');
    for (size_t i = 0; i < pieceTexts.size(); ++i) {
        // A hyphen is always a separator here, so pieces cannot name negative coordinates,
        // although positions can: "-1,0-2,0" reads as cell (1,0) on tray cell (2,0).
        auto items = BuildListFromString(pieceTexts[i], '-');
        PieceRecord piece;
        piece.Id = static_cast<int>(i);
        // The marker has to go before the addresses are read, since ReadAddress would refuse "r"
        // for its single field. It is recognised only as the last item.
        if (!items.empty() && items.back() == "r") {
            piece.IsExtra = true;
            items.pop_back();
        }
        std::vector<glm::vec2> addresses;
        for (const std::string& item : items) {
            glm::vec2 address{};
            size_t fieldCount = 0;
            if (const auto fault = ReadAddress(item, address, fieldCount)) {
                parsed.Error = MakeError(*fault, i, pieceTexts[i]);
                return parsed;
            }
            addresses.push_back(address);
        }
        // The least a piece can have is one cell and its tray cell. This check is what guarantees
        // that a parsed piece has a cell, which PieceRecord::Anchor needs for its front().
        if (addresses.size() < 2) {
            parsed.Error = MakeError(ParseErrorKind::PieceWithoutCell, i, pieceTexts[i]);
            return parsed;
        }
        // "0,0-1,0-3,1-r" ends up as cells (0,0) and (1,0), tray cell (3,1), decoy.
        piece.TrayCell = addresses.back();
        addresses.pop_back();
        piece.Cells = std::move(addresses);
        parsed.Pieces.push_back(std::move(piece));
    }
    return parsed;
}

ParsedLevel ParseLevel(const GameLevelData& level) {
    // The two texts are parsed independently, so a fault in one still leaves the other fully read,
    // and both errors can be set.
    return ParsedLevel{ParsePositions(level.positions), ParsePieces(level.pieces)};
}

std::string WritePositions(std::span<const BoardCell> cells) {
    std::string text;
    for (const BoardCell& cell : cells) {
        AppendAddress(text, cell.Position);
        if (cell.IsStone) text += ",2";
        text += '|';
    }
    return text;
}

// Id is not written: ParsePieces numbers pieces by their place in the text, so writing them in
// another order changes their Ids when read back.
std::string WritePieces(std::span<const PieceRecord> pieces) {
    std::string text;
    for (const PieceRecord& piece : pieces) {
        for (glm::vec2 cell : piece.Cells) {
            AppendAddress(text, cell);
            text += '-';
        }
        AppendAddress(text, piece.TrayCell);
        if (piece.IsExtra) text += "-r";
        text += '|';
    }
    return text;
}

std::string LevelName(int world, int level) {
    std::string name = "World_";
    AppendInt(name, world);
    name += "/Level_";
    AppendInt(name, level);
    return name;
}

std::string LevelResourcePath(int world, int level) {
    // Always joined with "/" and left without an extension; LevelFileIn is what adds that.
    return std::string(LEVELS_FOLDER) + "/" + LevelName(world, level);
}

std::filesystem::path LevelFileIn(const std::filesystem::path& levelsDir, int world, int level) {
    return levelsDir / (LevelName(world, level) + std::string(LEVEL_FILE_EXTENSION));
}

std::filesystem::path LevelFilePath(const std::filesystem::path& assetRoot, int world, int level) {
    return LevelFileIn(assetRoot / LEVELS_FOLDER, world, level);
}

std::string LevelRecordToJson(const GameLevelData& level) {
    // ordered_json keeps the order of insertion, so positions come first; the plain json type
    // would sort the keys and put pieces ahead.
    nlohmann::ordered_json json;
    json["positions"] = level.positions;
    json["pieces"] = level.pieces;
    return json.dump(2) + "\n";
}

std::optional<GameLevelData> LevelRecordFromJson(std::string_view text, std::string* error) {
    auto fail = [error](std::string message) -> std::optional<GameLevelData> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    // Checked before parsing, so an oversized text costs no JSON work.
    if (text.size() > MAX_RECORD_BYTES)
        return fail(InputLimitRules::TooLargeMessage("the record", text.size(), MAX_RECORD_BYTES));
    const auto parsed = JsonReadRules::Parse(text);
    if (!parsed) return fail("not valid JSON");
    const nlohmann::json& json = *parsed;
    if (!json.is_object()) return fail("not a JSON object");
    GameLevelData level;
    for (auto [key, field] : {std::pair{"positions", &level.positions}, std::pair{"pieces", &level.pieces}}) {
        const auto it = json.find(key);
        if (it == json.end()) continue;
        // A null value is refused here as well, while leaving the key out is accepted. Other keys
        // in the object are ignored.
        if (!it->is_string()) return fail(std::string("field '") + key + "' is not text");
        *field = it->get<std::string>();
    }
    // Empty entries do not count towards the limit, just as the parsers skip them. Exactly
    // MAX_POSITION_ENTRIES entries still pass.
    const size_t positionEntries = CountEntries(level.positions, '|');
    if (positionEntries > MAX_POSITION_ENTRIES)
        return fail("the record has " + std::to_string(positionEntries) + " cells, more than the " +
                    std::to_string(MAX_POSITION_ENTRIES) + " a level may have");
    const size_t pieceEntries = CountEntries(level.pieces, '|');
    if (pieceEntries > MAX_PIECE_ENTRIES)
        return fail("the record has " + std::to_string(pieceEntries) + " pieces, more than the " +
                    std::to_string(MAX_PIECE_ENTRIES) + " a level may have");
    return level;
}

std::optional<GameLevelData> ReadLevelFile(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    // The error_code overload reports trouble without throwing. A folder, or a path that cannot be
    // examined, gets the same message as an absent file.
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (error) *error = file.string() + ": no such record";
        return std::nullopt;
    }
    const auto content = InputLimitRules::ReadFileUpTo(file, MAX_RECORD_BYTES);
    if (!content.text) {
        if (error) *error = content.error;
        return std::nullopt;
    }
    // LevelRecordFromJson knows nothing of the file, so its message is collected here and given
    // the path in front.
    std::string detail;
    auto level = LevelRecordFromJson(*content.text, &detail);
    if (!level && error) *error = file.string() + ": " + detail;
    return level;
}

bool WriteLevelFile(const std::filesystem::path& file, const GameLevelData& level, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = file.string() + ": " + what;
        return false;
    };
    std::error_code ec;
    // A bare file name has no folder to create. For the rest only ec is tested, because
    // create_directories also returns false when the folder already exists.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) return fail("cannot create folder (" + ec.message() + ")");
    }
    // The temporary file sits beside its target, as in "Level_3.asset.tmp", so the rename stays
    // within one folder and need not cross file systems.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        // The enclosing block closes the stream before the rename below; Windows may refuse to
        // rename a file that is still open.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << LevelRecordToJson(level);
        // Flushing pushes buffered bytes out, so a write error shows in the stream state before it
        // is tested. The same test catches a file that failed to open.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, ec);
            return fail("cannot be written");
        }
    }
    // Replaces an existing record in one step; until then the old file is untouched, so a failure
    // up to this point costs only the temporary file.
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return fail("cannot be replaced");
    }
    return true;
}

}  // namespace levelformat
