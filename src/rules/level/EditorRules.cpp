/*
 * Turns the level editor's inputs and cell selections into record text, and judges or sums up a
 * record. GroupsText and DecoyText sort cells with InRecordOrder and write them with PieceText, in
 * the form levelformat::ParsePieces reads. PiecesCoverBoard goes through that same parser, so it
 * sees a record as the parser does. No state is kept between calls.
 */
#include "rules/level/EditorRules.h"

#include <algorithm>

#include "rules/save/DictionaryNumberText.h"

namespace editorrules {

namespace {
std::string Number(int value) { return NumberText::FormatInteger(value); }

std::string Counted(int count, const char* one, const char* many) {
    return Number(count) + " " + (count == 1 ? one : many);
}

// Exact float comparison is enough because cell addresses hold whole numbers.
bool Contains(std::span<const glm::vec2> cells, glm::vec2 cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}
}  // namespace

std::string ClampInputText(const std::string& text, std::optional<int> minValue, std::optional<int> maxValue) {
    if (text == "-") return "";
    const std::optional<int> value = levelformat::ParseInt(text);
    // Empty or non-numeric text does not parse and comes back as typed. With bounds 1 to 7, "9"
    // becomes "7".
    if (!value) return text;
    if (minValue && *value < *minValue) return Number(*minValue);
    if (maxValue && *value > *maxValue) return Number(*maxValue);
    return text;
}

bool InBounds(int value, const InputBounds& bounds) {
    // A bound that is not set leaves that side open.
    return (!bounds.Min || value >= *bounds.Min) && (!bounds.Max || value <= *bounds.Max);
}

std::vector<glm::vec2> InRecordOrder(std::span<const glm::vec2> cells) {
    std::vector<glm::vec2> ordered(cells.begin(), cells.end());
    // Cells (1,0), (0,2), (0,1) come out as (0,1), (0,2), (1,0), which makes (0,1) the anchor.
    std::stable_sort(ordered.begin(), ordered.end(), [](glm::vec2 a, glm::vec2 b) {
        const int ca = hexgrid::Column(a), cb = hexgrid::Column(b);
        return ca != cb ? ca < cb : hexgrid::Row(a) < hexgrid::Row(b);
    });
    return ordered;
}

std::vector<glm::vec2> FreshCells(std::span<const glm::vec2> unmarked, std::span<const glm::vec2> used) {
    std::vector<glm::vec2> fresh;
    // Looking in fresh as well drops repeats within unmarked; the first occurrence keeps its
    // place.
    for (glm::vec2 cell : unmarked)
        if (!Contains(used, cell) && !Contains(fresh, cell)) fresh.push_back(cell);
    return fresh;
}

std::string PieceText(std::span<const glm::vec2> cells, glm::vec2 trayCell, bool isExtra) {
    std::string text;
    // The order matters to ParsePieces, which takes the last address as the tray cell and looks
    // for "r" only at the end: cells (0,1) and (1,1) as a decoy on tray cell (0,0) give
    // "0,1-1,1-0,0-r|".
    for (glm::vec2 cell : cells) text += levelformat::ConvertToString(cell) + "-";
    text += levelformat::ConvertToString(trayCell);
    if (isExtra) text += "-r";
    return text + "|";
}

std::string GroupsText(std::span<const std::vector<glm::vec2>> groups) {
    std::string text;
    for (const std::vector<glm::vec2>& group : groups) text += PieceText(InRecordOrder(group), {0, 0}, false);
    return text;
}

std::string DecoyText(std::span<const glm::vec2> cells) { return PieceText(InRecordOrder(cells), {0, 0}, true); }

std::string PositionsText(std::span<const glm::vec2> slots, std::span<const glm::vec2> stones) {
    std::vector<levelformat::BoardCell> cells;
    for (glm::vec2 slot : slots) cells.push_back({slot, false});
    for (glm::vec2 stone : stones) cells.push_back({stone, true});
    return levelformat::WritePositions(cells);
}

bool PiecesCoverBoard(const levelformat::GameLevelData& record) {
    const levelformat::ParsedLevel parsed = levelformat::ParseLevel(record);
    if (!parsed.Ok()) return false;
    const std::vector<glm::vec2> slots = parsed.Board.Slots();
    std::vector<glm::vec2> covered;
    for (const levelformat::PieceRecord& piece : parsed.Pieces.Pieces) {
        if (piece.IsExtra) continue;
        for (glm::vec2 cell : piece.Cells) {
            // Refusing foreign and repeated cells here keeps covered a subset of the slots without
            // duplicates. The slots have none either, since a repeated slot is a parse fault, so
            // equal sizes at the end prove full coverage.
            if (!Contains(slots, cell) || Contains(covered, cell)) return false;
            covered.push_back(cell);
        }
    }
    return covered.size() == slots.size();
}

std::string Verdict(const levelrules::LevelReport& report) {
    if (!report.Ok()) {
        std::string text =
            "Not ready (" + Counted(static_cast<int>(report.Violations.size()), "problem", "problems") + "): ";
        for (size_t i = 0; i < report.Violations.size(); ++i) {
            if (i > 0) text += "; ";
            text += report.Violations[i].Message;
        }
        return text;
    }
    std::string text =
        "Ready: " + Counted(report.Slots, "slot", "slots") + ", " + Counted(report.Pieces, "piece", "pieces");
    if (report.Decoys > 0) text += " (" + Counted(report.Decoys, "decoy", "decoys") + ")";
    // When the count is not exact, the number is left out and only the lower bound is stated.
    text += ", " + (report.SolutionsExact ? Counted(report.Solutions, "solution", "solutions")
                                          : std::string("2 or more solutions"));
    text += ", difficulty " + std::to_string(report.Difficulty);
    text += ", tray " + std::string(levelrules::TrayVerdictName(report.Tray));
    return text;
}

}  // namespace editorrules
