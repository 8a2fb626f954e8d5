/*
 * Checks hexagonal puzzle levels against a set of rules and lays their pieces out in the tray.
 * CheckLevel examines the raw text, parses it, and only when parsing succeeded goes on to the
 * cells, cover, sizes, tray and solver, writing counts, keys and violations into one LevelReport.
 * CheckDirectory turns level files into entries for CheckCollection, which runs CheckLevel on
 * them, sorts the reports and then compares boards and the difficulty curve across levels.
 * JudgeTray rates the stored tray layout and calls ArrangeTray to learn whether a spaced one can
 * be found. Layout code moves shapes by even column steps, because odd columns sit half a cell
 * higher.
 */
#include "rules/level/LevelRules.h"

#include "rules/level/HexGrid.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <tuple>
#include <utility>
#include "rules/GameShape.h"
#include "rules/save/DictionaryNumberText.h"

namespace levelrules {
namespace {

using levelformat::BoardCell;
using levelformat::PieceRecord;
using Cell = std::pair<int, int>;  // column, row
using CellSet = std::set<Cell>;

// Grid positions come as float vectors; sets and maps here are keyed by this integer pair, which
// sorts by column and then by row.
Cell ToCell(glm::vec2 address) { return {hexgrid::Column(address), hexgrid::Row(address)}; }

std::string Number(std::int64_t value) { return NumberText::FormatInteger(value); }

std::string Address(glm::vec2 address) { return "(" + levelformat::ConvertToString(address) + ")"; }

// Splits keeping empty pieces: the editor-form checks need to see them.
std::vector<std::string_view> RawSplit(std::string_view text, char separator) {
    // Holds at least one piece even for empty text, so callers may use back() without a check.
    // "1,2|" split at '|' gives "1,2" and "". The pieces are views into text and must not outlive
    // it.
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Sink shared by the checks of one report. It counts per rule, so each Findings object has its own
// limit: one per level in CheckLevel and one for the whole collection in CheckCollection.
class Findings {
public:
    explicit Findings(std::vector<Violation>& out) : _out(out) {}
    // Keeps the report readable: the first few findings of a rule, then a count of the rest.
    void Add(Rule rule, std::string message) {
        // A rule seen for the first time starts at 0 in the map. With a limit of 3, findings 1 to
        // 3 are stored, the 4th adds the closing line and later ones are only counted.
        const int seen = ++_counts[rule];
        if (seen <= MAX_PER_RULE) {
            _out.push_back({rule, std::move(message)});
        } else if (seen == MAX_PER_RULE + 1) {
            _out.push_back({rule, "... and more of the same"});
        }
    }

private:
    static constexpr int MAX_PER_RULE = 3;
    // Refers to the caller's vector, which must stay alive and in place as long as findings are
    // added.
    std::vector<Violation>& _out;
    std::map<Rule, int> _counts;
};

// ---- text form ----

void CheckNumber(std::string_view field, std::string_view where, Findings& findings) {
    if (field.empty()) return;  // not a number at all: the parser reports it
    // One fault at most is named per field, the first that matches: "-0.5" is reported for its
    // sign and not for its point.
    std::string fault;
    if (field.front() == '+' || field.front() == '-') {
        fault = "a sign";
    } else if (field.find('.') != std::string_view::npos) {
        fault = "a decimal point";
    } else if (field.size() > 1 && field.front() == '0') {
        // The size test lets a plain "0" through, while "07" and "00" are reported.
        fault = "zero padding";
    }
    if (!fault.empty())
        findings.Add(Rule::NumberFormat, std::string(where) + ": '" + std::string(field) + "' has " + fault);
}

void CheckPositionsText(std::string_view text, Findings& findings) {
    if (text.empty()) return;
    const auto entries = RawSplit(text, '|');
    // A closing '|' leaves an empty last piece after the split, so a last piece with text in it
    // means the separator is absent.
    if (!entries.back().empty()) findings.Add(Rule::EditorForm, "positions does not end with '|'");
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto entry = entries[i];
        if (entry.empty()) {
            // The empty piece at the very end is the proper ending. "1,2||3,4|" splits into "1,2",
            // "", "3,4" and "", and only the one at index 1 is reported.
            if (i + 1 < entries.size())
                findings.Add(Rule::EditorForm, "positions has an empty entry (a doubled or leading '|')");
            continue;
        }
        const auto fields = RawSplit(entry, ',');
        const std::string where = "positions entry '" + std::string(entry) + "'";
        // Only the first two fields are held to the number form; an entry with fewer or more
        // fields gets no finding for that here.
        for (size_t f = 0; f < std::min<size_t>(2, fields.size()); ++f) CheckNumber(fields[f], where, findings);
    }
}

void CheckPiecesText(std::string_view text, Findings& findings) {
    if (text.empty()) return;
    const auto pieces = RawSplit(text, '|');
    if (!pieces.back().empty()) findings.Add(Rule::EditorForm, "pieces does not end with '|'");
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto piece = pieces[i];
        if (piece.empty()) {
            if (i + 1 < pieces.size())
                findings.Add(Rule::EditorForm, "pieces has an empty piece (a doubled or leading '|')");
            continue;
        }
        const std::string where = "piece '" + std::string(piece) + "'";
        auto items = RawSplit(piece, '-');
        // The closing "r" mark is not a cell and must go before the loop, or it would be reported
        // as not being column,row. An "r" anywhere but at the end is still treated as an item.
        if (items.back() == "r") items.pop_back();
        for (const auto item : items) {
            if (item.empty()) {
                findings.Add(Rule::EditorForm, where + " has an empty item (a doubled, leading or trailing '-')");
                continue;
            }
            const auto fields = RawSplit(item, ',');
            if (fields.size() != 2)
                findings.Add(Rule::EditorForm, where + ": item '" + std::string(item) + "' is not column,row");
            // Since '-' already separates the items, no field holds one here, and the only sign
            // CheckNumber can meet is '+'. A minus shows up as an empty or incomplete item
            // instead.
            for (size_t f = 0; f < std::min<size_t>(2, fields.size()); ++f) CheckNumber(fields[f], where, findings);
        }
    }
}

// ---- invariants of a parsed record ----

void CheckBoardCells(std::span<const BoardCell> cells, Findings& findings) {
    CellSet seen;
    for (const BoardCell& cell : cells) {
        // Stones and free cells go into the same set, so a cell listed once as each is a repeat
        // too.
        if (!seen.insert(ToCell(cell.Position)).second)
            findings.Add(Rule::RepeatedCell, "board cell " + Address(cell.Position) + " is listed twice");
    }
}

// Strict order by column, then by row. Equal cells are not before each other, which lets
// CheckPieceOrder catch repeats with the same test.
bool CellBefore(glm::vec2 a, glm::vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

void CheckPieceOrder(const PieceRecord& piece, Findings& findings) {
    const std::string name = "piece " + Number(piece.Id);
    // The piece must have at least one cell, because the result is dereferenced without a check.
    const auto lowest = std::min_element(piece.Cells.begin(), piece.Cells.end(), CellBefore);
    if (*lowest != piece.Anchor()) {
        findings.Add(Rule::AnchorPlacement, name + ": anchor " + Address(piece.Anchor()) +
                                                " is not the lowest cell of its lowest column " + Address(*lowest));
        // With the anchor wrong, the order is not looked at, so a piece yields one finding at most
        // from this method.
        return;
    }
    for (size_t i = 1; i < piece.Cells.size(); ++i) {
        // Each cell must come strictly after the one before it. In (2,1), (2,3), (2,2) the last
        // cell is reported, and a cell given twice in a row fails as well.
        if (!CellBefore(piece.Cells[i - 1], piece.Cells[i])) {
            findings.Add(Rule::CellOrder, name + ": cell " + Address(piece.Cells[i]) +
                                              " breaks the column by column, lowest row first order");
            return;
        }
    }
}

void CheckCover(std::span<const BoardCell> board, std::span<const PieceRecord> pieces, Findings& findings) {
    // Holds the free cells only, each starting at 0. The pass over the pieces raises the counts,
    // and whatever is still 0 afterwards is uncovered.
    std::map<Cell, int> coverCount;
    CellSet stones;
    for (const BoardCell& cell : board) {
        if (cell.IsStone) {
            stones.insert(ToCell(cell.Position));
        } else {
            coverCount[ToCell(cell.Position)] = 0;
        }
    }
    for (const PieceRecord& piece : pieces) {
        for (glm::vec2 cell : piece.Cells) {
            const Cell key = ToCell(cell);
            const auto slot = coverCount.find(key);
            if (piece.IsExtra) {
                // A decoy may lie on slots and stones alike and is reported only for cells that
                // are neither. It skips the counting below, so it cannot cover a slot.
                if (slot == coverCount.end() && !stones.count(key))
                    findings.Add(Rule::DecoyOffBoard,
                                 "decoy " + Number(piece.Id) + ": cell " + Address(cell) + " is not a board cell");
                continue;
            }
            if (slot == coverCount.end()) {
                findings.Add(Rule::CoverMismatch, "piece " + Number(piece.Id) + ": cell " + Address(cell) +
                                                      (stones.count(key) ? " is a stone" : " is not on the board"));
                continue;
            }
            // Testing for exactly 2 reports a slot once, however many more times it is covered.
            if (++slot->second == 2)
                findings.Add(Rule::CoverMismatch, "slot " + Address(cell) + " is covered by more than one piece");
        }
    }
    // The map runs by column and then row, so the uncovered slots that make it into the report
    // before the limit are the leftmost ones.
    for (const auto& [cell, count] : coverCount) {
        if (count == 0)
            findings.Add(Rule::CoverMismatch,
                         "slot " + Address({static_cast<float>(cell.first), static_cast<float>(cell.second)}) +
                             " is covered by no piece");
    }
}

// Decoys are measured like the other pieces and count towards the single-cell total, which is
// added to report.Singles and so relies on that starting at zero.
void CheckPieceSizes(std::span<const PieceRecord> pieces, LevelReport& report, Findings& findings) {
    for (const PieceRecord& piece : pieces) {
        const int size = static_cast<int>(piece.Cells.size());
        if (size == 1) ++report.Singles;
        if (size > MAX_PIECE_CELLS)
            findings.Add(Rule::PieceSize, "piece " + Number(piece.Id) + " has " + Number(size) + " cells, more than " +
                                              Number(MAX_PIECE_CELLS));
    }
    if (report.Singles > 1)
        findings.Add(Rule::ManySingles, Number(report.Singles) + " single-cell pieces; one at most");
}

void CheckBoardSize(std::span<const BoardCell> board, LevelReport& report, Findings& findings) {
    std::vector<glm::vec2> cells;
    int minCol = 0, maxCol = 0;
    for (const BoardCell& cell : board) {
        const int col = hexgrid::Column(cell.Position);
        // The first cell sets both ends, so the span does not stretch to column 0. A board in
        // columns 3 to 8 is 6 columns wide, not 9.
        if (cells.empty()) minCol = maxCol = col;
        minCol = std::min(minCol, col);
        maxCol = std::max(maxCol, col);
        cells.push_back(cell.Position);
    }
    // Without cells there is nothing to measure, and Columns and BoardSize keep the values they
    // had.
    if (cells.empty()) return;
    report.Columns = maxCol - minCol + 1;
    report.BoardSize = hexgrid::BoardSize(cells);
    if (report.Columns > MAX_BOARD_COLUMNS)
        findings.Add(Rule::BoardTooWide, Number(report.Columns) + " columns, more than " + Number(MAX_BOARD_COLUMNS));
    // Checked apart from the column count, so one board can get two findings under this rule. The
    // comparison uses the unrounded width; rounding is for the message only.
    if (report.BoardSize.x > MAX_BOARD_WIDTH)
        findings.Add(Rule::BoardTooWide, "board width " + Number(std::lround(report.BoardSize.x)) + " exceeds " +
                                             Number(std::lround(MAX_BOARD_WIDTH)));
    if (report.BoardSize.y > MAX_BOARD_HEIGHT)
        findings.Add(Rule::BoardTooTall, "board height " + Number(std::lround(report.BoardSize.y)) + " exceeds " +
                                             Number(std::lround(MAX_BOARD_HEIGHT)));
}

void CheckTray(std::span<const PieceRecord> pieces, LevelReport& report, Findings& findings) {
    // Spaced and Tight both pass without a finding: pieces may touch when ArrangeTray finds no
    // layout with gaps.
    report.Tray = JudgeTray(pieces);
    switch (report.Tray) {
        case TrayVerdict::Outside:
            findings.Add(Rule::TrayOutside, "a piece reaches outside the tray grid of " + Number(TRAY_COLUMNS) + " x " +
                                                Number(TRAY_ROWS) + " cells");
            break;
        case TrayVerdict::Overlapping: findings.Add(Rule::TrayOverlap, "two pieces share a tray cell"); break;
        case TrayVerdict::Crowded:
            findings.Add(Rule::TrayCrowded, "pieces touch in the tray although a layout with gaps fits");
            break;
        default: break;
    }
}

// Reads report.Pieces and report.Decoys, so the caller must fill those first. Pieces includes the
// decoys. Level 1 of world 1 has to meet both the tutorial count and the range for early levels.
void CheckCurvePlace(int world, int level, LevelReport& report, Findings& findings) {
    if (world == 1 && level == 1 && report.Pieces != TUTORIAL_PIECES)
        findings.Add(Rule::TutorialPieces,
                     "the tutorial level has " + Number(report.Pieces) + " pieces, not " + Number(TUTORIAL_PIECES));
    if (world == 1 && level <= EARLY_LEVELS && (report.Pieces < EARLY_MIN_PIECES || report.Pieces > EARLY_MAX_PIECES))
        findings.Add(Rule::EarlyLevelSize, "an opening level of world 1 with " + Number(report.Pieces) + " pieces; " +
                                               Number(EARLY_MIN_PIECES) + " to " + Number(EARLY_MAX_PIECES) +
                                               " expected");
    // Picks the last FINAL_LEVELS levels of the last world. If MAX_LEVEL were 20 and FINAL_LEVELS
    // 3, these would be levels 18 to 20.
    if (world == GameShape::WORLDS_COUNT && level > GameShape::MAX_LEVEL - FINAL_LEVELS &&
        (report.Pieces < FINAL_MIN_PIECES || report.Decoys == 0))
        findings.Add(Rule::FinalLevelSize, "a closing level with " + Number(report.Pieces) + " pieces and " +
                                               Number(report.Decoys) + " decoys; at least " + Number(FINAL_MIN_PIECES) +
                                               " pieces with a decoy expected");
}

// Rounds down where plain division rounds towards zero: -3 gives -2, not -1. Half rows can be
// negative while a piece is tried off the tray, and BuildShelves needs whole rows counted the same
// way on both sides of zero.
int FloorDiv2(int value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); }

// Height in half rows: odd columns sit half a cell up.
int HalfRow(Cell cell) { return 2 * cell.second + (cell.first % 2 != 0 ? 1 : 0); }

// Tray cells taken so far, on a fixed patch of grid well beyond the tray (layouts are tried off
// the tray first and moved in afterwards). Cells off the patch count as taken.
class Occupancy {
public:
    // The offsets turn negative addresses into indices from 0 up. Reporting cells off the patch as
    // taken keeps a search from settling on a spot that could not be recorded.
    bool Taken(int col, int row) const {
        col += COL0;
        row += ROW0;
        if (col < 0 || col >= COLS || row < 0 || row >= ROWS) return true;
        return _cells[static_cast<size_t>(row * COLS + col)] != 0;
    }
    // Cells off the patch are skipped, which agrees with Taken, where they count as taken anyway.
    void Take(glm::vec2 cell) {
        const int col = hexgrid::Column(cell) + COL0, row = hexgrid::Row(cell) + ROW0;
        if (col >= 0 && col < COLS && row >= 0 && row < ROWS) _cells[static_cast<size_t>(row * COLS + col)] = 1;
    }
    // True when a cell is taken, or, for spaced layouts, touches a taken cell.
    bool Conflicts(const std::vector<glm::vec2>& cells, bool spaced) const {
        // Test a piece before taking its cells. Once they are marked, it would conflict with
        // itself.
        for (glm::vec2 cell : cells) {
            if (Taken(hexgrid::Column(cell), hexgrid::Row(cell))) return true;
            if (!spaced) continue;
            for (glm::vec2 n : hexgrid::Neighbours(cell)) {
                if (Taken(hexgrid::Column(n), hexgrid::Row(n))) return true;
            }
        }
        return false;
    }

private:
    // Covers columns -16 to 47 and rows -40 to 55, stored row after row.
    static constexpr int COLS = 64, ROWS = 96, COL0 = 16, ROW0 = 40;
    std::vector<unsigned char> _cells = std::vector<unsigned char>(COLS * ROWS, 0);
};

// Columns run from 0 to TRAY_COLUMNS - 1 and rows from 0 to TRAY_ROWS - 1. An empty list counts as
// inside.
bool InsideTray(const std::vector<glm::vec2>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](glm::vec2 c) {
        const Cell cell = ToCell(c);
        return cell.first >= 0 && cell.first < TRAY_COLUMNS && cell.second >= 0 && cell.second < TRAY_ROWS;
    });
}

// Recomputes the cells through the grid helper instead of adding a vector, since an arbitrary tray
// column may be an odd step away, and a plain addition would then bend the shape.
std::vector<glm::vec2> CellsAt(const PieceRecord& piece, glm::vec2 trayCell) {
    return hexgrid::TranslateCells(piece.Cells, trayCell);
}

// A piece in a trial layout. Tray is the address that ArrangeTray hands back and Cells are the
// cells that go with it, so the two must move together.
struct Laid {
    glm::vec2 Tray{};
    std::vector<glm::vec2> Cells;
};

// Cells (0,0) and (1,0) lie at half rows 0 and 1. Moved by two columns they still do; moved by one
// they would be at 1 and 0, a different shape.
void Shift(Laid& laid, glm::vec2 by) {  // by has an even column step, so the shape is kept
    laid.Tray += by;
    for (glm::vec2& cell : laid.Cells) cell += by;
}

// One row of pieces, not yet at its final height. Width is the highest used column plus one, and
// LowRow and HighRow are both inclusive.
struct Shelf {
    std::vector<Laid> Pieces;
    int Width = 0;
    int LowRow = 0, HighRow = 0;
};

// Every row of consecutive pieces [from, to) that fits the tray's width: pieces left to right,
// bottoms level, each as far left as it goes without tucking in before the one laid last.
// shelves[from][to - from - 1], none where the row is too wide.
std::vector<std::vector<std::optional<Shelf>>> BuildShelves(std::span<const PieceRecord* const> pieces, bool spaced) {
    const int n = static_cast<int>(pieces.size());
    std::vector<std::vector<std::optional<Shelf>>> shelves(n);
    // Each start builds one growing row: adding the next piece to the row so far gives the shelf
    // for the next end, without laying the earlier pieces again.
    for (int from = 0; from < n; ++from) {
        shelves[from].resize(n - from);
        Occupancy occupied;
        Shelf shelf;
        // Values far outside the grid, so the first cell placed replaces both.
        shelf.LowRow = 1 << 20;
        shelf.HighRow = -(1 << 20);
        int nextColumn = 0;
        for (int to = from + 1; to <= n; ++to) {
            bool placed = false;
            // Starting one past the last piece's tray column keeps the pieces in list order from
            // left to right, even where a gap further left would fit.
            for (int column = nextColumn; column < TRAY_COLUMNS && !placed; ++column) {
                Laid laid{{static_cast<float>(column), 0.0f},
                          CellsAt(*pieces[to - 1], {static_cast<float>(column), 0.0f})};
                // Half rows and not rows, because of two cells in the same row the one in the odd
                // column is higher.
                int lowest = HalfRow(ToCell(laid.Cells.front()));
                int leftmost = column;
                for (glm::vec2 cell : laid.Cells) {
                    lowest = std::min(lowest, HalfRow(ToCell(cell)));
                    leftmost = std::min(leftmost, hexgrid::Column(cell));
                }
                // The piece reaches left of the tray at this column; a later column may still take
                // it.
                if (leftmost < 0) continue;
                // Brings the lowest cell to half row 0 or 1 using whole rows. A lowest half row of
                // -3 gives FloorDiv2 = -2, so the piece rises 2 rows, or 4 half rows, and ends at
                // 1.
                Shift(laid, {0.0f, static_cast<float>(-FloorDiv2(lowest))});
                if (occupied.Conflicts(laid.Cells, spaced)) continue;
                for (glm::vec2 cell : laid.Cells) {
                    occupied.Take(cell);
                    // Only the tray column is bounded by the loop, so cells may stick out on the
                    // right. Width records that, and the test after the loop rejects the row.
                    shelf.Width = std::max(shelf.Width, hexgrid::Column(cell) + 1);
                    shelf.LowRow = std::min(shelf.LowRow, hexgrid::Row(cell));
                    shelf.HighRow = std::max(shelf.HighRow, hexgrid::Row(cell));
                }
                nextColumn = column + 1;
                shelf.Pieces.push_back(std::move(laid));
                placed = true;
            }
            if (!placed || shelf.Width > TRAY_COLUMNS) break;  // longer rows are wider still
            // Stored as a copy, because the running shelf goes on growing with the next piece.
            shelves[from][to - from - 1] = shelf;
        }
    }
    return shelves;
}

// Shelves are given top first and stacked from the bottom up. Clean rows start each shelf above
// the top of the one below; interlocked rows may sink into the gaps of the one below, which saves
// height when clean rows do not fit.
std::optional<std::vector<Laid>> StackShelves(const std::vector<const Shelf*>& shelves, bool spaced, bool interlock) {
    int widest = 0;
    for (const Shelf* shelf : shelves) widest = std::max(widest, shelf->Width);
    Occupancy occupied;
    int floorRow = 0;
    std::vector<std::vector<Laid>> stacked(shelves.size());
    // Goes from the last shelf, at the bottom, up to the first. The test before the decrement ends
    // the unsigned count at 0 without wrapping.
    for (size_t k = shelves.size(); k-- > 0;) {
        const Shelf& shelf = *shelves[k];
        // Clearing the lowest bit rounds down to an even step: widths 17 and 10 leave 7, half of
        // that is 3, and the shelf moves 2 columns.
        const int centring = ((widest - shelf.Width) / 2) & ~1;  // even, so shapes keep
        // Puts the shelf's lowest row on floorRow; the loop below raises it from there.
        int lift = floorRow - shelf.LowRow;
        auto placeAt = [&](int rows) {
            std::vector<glm::vec2> cells;
            for (const Laid& laid : shelf.Pieces)
                for (glm::vec2 cell : laid.Cells) cells.push_back(cell + glm::vec2{centring, rows});
            return cells;
        };
        // Raises the whole shelf one row at a time until nothing conflicts, and gives up once its
        // top passes the tray, which also bounds the loop.
        while (occupied.Conflicts(placeAt(lift), spaced)) {
            if (shelf.HighRow + ++lift >= TRAY_ROWS) return std::nullopt;
        }
        // Still needed when the first height had no conflict, since the loop body, with its own
        // height test, was then skipped.
        if (shelf.HighRow + lift >= TRAY_ROWS) return std::nullopt;
        // Works on copies: the same shelf may be used by several splits and must keep its unlifted
        // position.
        for (Laid laid : shelf.Pieces) {
            Shift(laid, {static_cast<float>(centring), static_cast<float>(lift)});
            for (glm::vec2 cell : laid.Cells) occupied.Take(cell);
            stacked[k].push_back(std::move(laid));
        }
        // For a shelf with rows 0 to 2 and no lift, the next one starts at row 3 when clean and at
        // row 1 when interlocked. From row 1 the conflict loop finds how deep it can really sit.
        floorRow = (interlock ? shelf.LowRow : shelf.HighRow) + lift + 1;
    }
    // Stacking ran bottom up, but the shelves are joined top first, which restores the order of
    // the piece list. ArrangeTray's result depends on that.
    std::vector<Laid> all;
    for (auto& shelf : stacked)
        for (Laid& laid : shelf) all.push_back(std::move(laid));
    // The lifting only watched the upper edge; this covers the sides and the bottom as well.
    for (const Laid& laid : all) {
        if (!InsideTray(laid.Cells)) return std::nullopt;
    }
    return all;
}

// Fallback when rows of pieces do not fit: fill column by column from the top left.
std::optional<std::vector<Laid>> FillColumns(std::span<const PieceRecord* const> pieces, bool spaced) {
    std::vector<Laid> all;
    Occupancy occupied;
    // Each piece takes the first free spot and is not moved again, so one piece without a spot
    // ends the whole attempt.
    for (const PieceRecord* piece : pieces) {
        bool placed = false;
        for (int column = 0; column < TRAY_COLUMNS && !placed; ++column) {
            // The rows tried reach beyond the tray on both sides, and InsideTray drops the
            // positions that stick out.
            for (int row = TRAY_ROWS; row >= -TRAY_ROWS && !placed; --row) {
                const glm::vec2 tray{static_cast<float>(column), static_cast<float>(row)};
                auto cells = CellsAt(*piece, tray);
                if (!InsideTray(cells) || occupied.Conflicts(cells, spaced)) continue;
                // Marked before the push below, which moves the cells away.
                for (glm::vec2 cell : cells) occupied.Take(cell);
                all.push_back({tray, std::move(cells)});
                placed = true;
            }
        }
        if (!placed) return std::nullopt;
    }
    return all;
}

// Takes a copy because it sorts. An even count averages the middle two, so 1, 3, 8, 10 gives 5.5,
// and an empty list gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// Rounds to whole tenths first and then splits them: 3.25 becomes 33 tenths and prints as "3.3".
std::string Fixed1(double value) {
    const auto tenths = static_cast<std::int64_t>(std::llround(value * 10.0));
    return Number(tenths / 10) + "." + Number(std::llabs(tenths % 10));
}

}  // namespace

// A new Rule needs a case here, otherwise its findings print as "?".
std::string_view RuleName(Rule rule) {
    switch (rule) {
        case Rule::Malformed: return "malformed";
        case Rule::NumberFormat: return "number-format";
        case Rule::EditorForm: return "editor-form";
        case Rule::RepeatedCell: return "repeated-cell";
        case Rule::AnchorPlacement: return "anchor";
        case Rule::CellOrder: return "cell-order";
        case Rule::CoverMismatch: return "cover";
        case Rule::DecoyOffBoard: return "decoy-off-board";
        case Rule::PieceSize: return "piece-size";
        case Rule::ManySingles: return "singles";
        case Rule::Unsolvable: return "unsolvable";
        case Rule::NotUnique: return "not-unique";
        case Rule::SearchGaveUp: return "search-gave-up";
        case Rule::TutorialPieces: return "tutorial";
        case Rule::EarlyLevelSize: return "early-size";
        case Rule::FinalLevelSize: return "final-size";
        case Rule::BoardTooWide: return "board-width";
        case Rule::BoardTooTall: return "board-height";
        case Rule::TrayOutside: return "tray-outside";
        case Rule::TrayOverlap: return "tray-overlap";
        case Rule::TrayCrowded: return "tray-crowded";
        case Rule::MissingRecord: return "missing";
        case Rule::UnexpectedRecord: return "unexpected";
        case Rule::DuplicateBoard: return "duplicate-board";
        case Rule::DuplicateOutline: return "duplicate-outline";
        case Rule::WorldCurve: return "world-curve";
        case Rule::LevelCurve: return "level-curve";
    }
    return "?";
}

std::string_view TrayVerdictName(TrayVerdict verdict) {
    switch (verdict) {
        case TrayVerdict::Spaced: return "spaced";
        case TrayVerdict::Tight: return "tight";
        case TrayVerdict::Crowded: return "crowded";
        case TrayVerdict::Overlapping: return "overlap";
        case TrayVerdict::Outside: return "outside";
        case TrayVerdict::Unknown: return "-";
    }
    return "?";
}

// Stays right when Findings cuts messages off, because the first finding of a rule is stored.
bool LevelReport::Has(Rule rule) const {
    return std::any_of(Violations.begin(), Violations.end(), [rule](const Violation& v) { return v.Kind == rule; });
}

LevelReport CheckLevel(int world, int level, const levelformat::GameLevelData& record) {
    LevelReport report;
    report.World = world;
    report.Level = level;
    Findings findings(report.Violations);

    // Done on the raw strings before parsing, so findings about their form are kept even when the
    // record turns out malformed.
    CheckPositionsText(record.positions, findings);
    CheckPiecesText(record.pieces, findings);

    const auto parsed = levelformat::ParseLevel(record);
    if (parsed.Board.Error) findings.Add(Rule::Malformed, "positions: " + parsed.Board.Error->Message());
    if (parsed.Pieces.Error) findings.Add(Rule::Malformed, "pieces: " + parsed.Pieces.Error->Message());
    // The board and outline keys are not filled on this path, and CheckCollection leaves reports
    // with empty keys out of its comparisons.
    if (!parsed.Ok()) return report;

    const auto& board = parsed.Board.Cells;
    const auto& pieces = parsed.Pieces.Pieces;
    // The conditional picks one of the two counters itself, not a copy, so the increment lands in
    // the report.
    for (const BoardCell& cell : board) ++(cell.IsStone ? report.Stones : report.Slots);
    for (const PieceRecord& piece : pieces) report.Decoys += piece.IsExtra ? 1 : 0;
    report.Pieces = static_cast<int>(pieces.size());
    report.BoardKey = BoardKey(board);
    report.OutlineKey = OutlineKey(board);
    // A board without slots or a level without pieces is noted, but the checks go on, so those
    // below have to cope with empty lists.
    if (report.Slots == 0) findings.Add(Rule::Malformed, "the board has no slots");
    if (pieces.empty()) findings.Add(Rule::Malformed, "the level has no pieces");

    CheckBoardCells(board, findings);
    for (const PieceRecord& piece : pieces) CheckPieceOrder(piece, findings);
    CheckCover(board, pieces, findings);
    CheckPieceSizes(pieces, report, findings);
    CheckBoardSize(board, report, findings);
    CheckTray(pieces, report, findings);
    CheckCurvePlace(world, level, report, findings);

    const auto solved = levelsolver::Solve(parsed);
    report.Solutions = solved.SolutionCount;
    // The solution count is complete only if the search ran to its end; otherwise it is what had
    // been found by then.
    report.SolutionsExact = solved.Exhausted;
    // The number of search nodes serves as the measure of difficulty that the world curve compares
    // later.
    report.Difficulty = solved.Nodes;
    // Errors and aborted searches are sorted out first, since a search that did not finish proves
    // nothing about solvability. World 1 may have several solutions.
    if (!solved.Error.empty()) {
        findings.Add(Rule::SearchGaveUp, solved.Error);
    } else if (solved.Aborted) {
        findings.Add(Rule::SearchGaveUp, "the solver gave up after " + Number(solved.Nodes) + " nodes");
    } else if (!solved.Solvable) {
        findings.Add(Rule::Unsolvable, "no way to cover the board with these pieces");
    } else if (world >= 2 && !solved.Unique()) {
        findings.Add(Rule::NotUnique, "more than one solution, one is required from world 2 on");
    }
    return report;
}

bool CollectionReport::Ok() const { return Violations.empty() && FailedLevels() == 0; }

// Counts levels with findings of their own. Findings about the collection sit in Violations, so Ok
// has to look at both.
int CollectionReport::FailedLevels() const {
    return static_cast<int>(std::count_if(Levels.begin(), Levels.end(), [](const LevelReport& r) { return !r.Ok(); }));
}

CollectionReport CheckCollection(std::span<const CollectionEntry> entries, const CollectionOptions& options) {
    CollectionReport report;
    Findings findings(report.Violations);
    std::set<std::pair<int, int>> present;
    for (const CollectionEntry& entry : entries) {
        const bool known = entry.World >= 1 && entry.World <= GameShape::WORLDS_COUNT && entry.Level >= 1 &&
                           entry.Level <= GameShape::MAX_LEVEL;
        // An entry outside the known worlds and levels is reported but not checked, and it takes
        // no part in the comparisons below.
        if (!known) {
            const std::string name =
                entry.Source.empty() ? levelformat::LevelName(entry.World, entry.Level) : entry.Source;
            findings.Add(Rule::UnexpectedRecord, name + " is read by no level");
            continue;
        }
        // Noted before the record is looked at, so a level that exists but cannot be read is
        // reported as malformed and not also as missing.
        present.insert({entry.World, entry.Level});
        if (entry.Record) {
            report.Levels.push_back(CheckLevel(entry.World, entry.Level, *entry.Record));
        } else {
            LevelReport unreadable;
            unreadable.World = entry.World;
            unreadable.Level = entry.Level;
            unreadable.Violations.push_back(
                {Rule::Malformed, entry.ReadError.empty() ? "cannot be read" : entry.ReadError});
            report.Levels.push_back(std::move(unreadable));
        }
    }
    // Gives the comparisons a fixed order whatever order the entries came in. The later level is
    // then named as the repeat of the earlier one, and the curve sees the levels in sequence.
    std::sort(report.Levels.begin(), report.Levels.end(), [](const LevelReport& a, const LevelReport& b) {
        return std::pair{a.World, a.Level} < std::pair{b.World, b.Level};
    });

    // The same board twice is a repeat wherever it sits on the grid.
    std::map<std::string, const LevelReport*> boards;
    // The map keeps pointers into report.Levels, so from here on the vector must not be sorted or
    // grown.
    for (const LevelReport& level : report.Levels) {
        if (level.BoardKey.empty()) continue;
        // The first holder of a key stays in the map, so a third copy is compared with the first
        // level and not with the second.
        const auto [it, inserted] = boards.try_emplace(level.BoardKey, &level);
        if (!inserted)
            findings.Add(Rule::DuplicateBoard, levelformat::LevelName(level.World, level.Level) +
                                                   " repeats the board of " +
                                                   levelformat::LevelName(it->second->World, it->second->Level));
    }
    // A player knows a board by its outline: stones set in another place do not make it new.
    std::map<std::string, const LevelReport*> outlines;
    for (const LevelReport& level : report.Levels) {
        if (level.OutlineKey.empty()) continue;
        const auto [it, inserted] = outlines.try_emplace(level.OutlineKey, &level);
        // Levels with the same full key were already reported above as a repeated board; this
        // leaves the ones that differ only in their stones.
        if (!inserted && level.BoardKey != it->second->BoardKey)
            findings.Add(Rule::DuplicateOutline, levelformat::LevelName(level.World, level.Level) +
                                                     " repeats the outline of " +
                                                     levelformat::LevelName(it->second->World, it->second->Level));
    }

    if (!options.RequireComplete) return report;
    bool complete = true;
    for (int world = 1; world <= GameShape::WORLDS_COUNT; ++world) {
        for (int level = 1; level <= GameShape::MAX_LEVEL; ++level) {
            if (!present.count({world, level})) {
                findings.Add(Rule::MissingRecord, levelformat::LevelName(world, level) + " is missing");
                complete = false;
            }
        }
    }
    // The curve needs the full set. With all levels present no world is empty, so the mean below
    // does not divide by zero.
    if (!complete) return report;

    // The curve: every world harder than the one before (more pieces on average and a higher
    // median search effort), and within a world no block of levels smaller than the one before.
    double lastPieces = 0.0, lastDifficulty = 0.0;
    for (int world = 1; world <= GameShape::WORLDS_COUNT; ++world) {
        std::vector<double> pieces, difficulty;
        // The reports are sorted, so both lists come out in level order, which the blocks below
        // rely on.
        for (const LevelReport& level : report.Levels) {
            if (level.World != world) continue;
            pieces.push_back(level.Pieces);
            difficulty.push_back(static_cast<double>(level.Difficulty));
        }
        const double meanPieces = std::accumulate(pieces.begin(), pieces.end(), 0.0) / pieces.size();
        const double medianDifficulty = Median(difficulty);
        // Both figures must rise: an equal mean or an equal median is enough for a finding. Each
        // world is measured against the one directly before it, even if that one failed.
        if (world > 1 && (meanPieces <= lastPieces || medianDifficulty <= lastDifficulty))
            findings.Add(Rule::WorldCurve, "world " + Number(world) + " (" + Fixed1(meanPieces) + " pieces, median " +
                                               Fixed1(medianDifficulty) + " nodes) is not harder than world " +
                                               Number(world - 1) + " (" + Fixed1(lastPieces) + " pieces, median " +
                                               Fixed1(lastDifficulty) + " nodes)");
        lastPieces = meanPieces;
        lastDifficulty = medianDifficulty;

        // Reset for each world, so its first block is not compared with the end of the world
        // before.
        double lastBlock = 0.0;
        // The last block may be shorter and is divided by its own length. With blocks of 10, 25
        // levels would give 1-10, 11-20 and 21-25.
        for (size_t start = 0; start < pieces.size(); start += CURVE_BLOCK) {
            const size_t end = std::min(pieces.size(), start + CURVE_BLOCK);
            const double block = std::accumulate(pieces.begin() + start, pieces.begin() + end, 0.0) / (end - start);
            // Unlike the world curve, equal averages pass here.
            if (start > 0 && block < lastBlock)
                findings.Add(Rule::LevelCurve, "world " + Number(world) + ": levels " + Number(start + 1) + "-" +
                                                   Number(end) + " average " + Fixed1(block) +
                                                   " pieces, fewer than the " + Fixed1(lastBlock) + " before");
            lastBlock = block;
        }
    }
    return report;
}

CollectionReport CheckDirectory(const std::filesystem::path& levelsDir, const CollectionOptions& options) {
    std::vector<CollectionEntry> entries;
    // If the directory cannot be opened, the loop sees no entries and the check runs on an empty
    // list. Missing levels are then reported only when options.RequireComplete is set.
    std::error_code ec;
    for (const auto& worldDir : std::filesystem::directory_iterator(levelsDir, ec)) {
        const std::string worldName = worldDir.path().filename().string();
        // Searching backwards from position 0 only tests the start of the name. The 6 below is the
        // length of "World_", as it is of "Level_" for the files.
        if (!worldDir.is_directory() || worldName.rfind("World_", 0) != 0) continue;
        const auto world = levelformat::ParseInt(std::string_view(worldName).substr(6));
        std::error_code worldError;
        for (const auto& file : std::filesystem::directory_iterator(worldDir.path(), worldError)) {
            const std::string fileName = file.path().filename().string();
            if (file.path().extension() != levelformat::LEVEL_FILE_EXTENSION || fileName.rfind("Level_", 0) != 0)
                continue;
            const auto level = levelformat::ParseInt(file.path().stem().string().substr(6));
            CollectionEntry entry;
            entry.Source = file.path().string();
            // Only the exact name the game asks for counts: "Level_07" would never be loaded.
            if (world && level &&
                std::filesystem::path(worldName) / fileName == levelformat::LevelFileIn({}, *world, *level)) {
                // Set only for an exact name. Other level files are still passed on, with World
                // and Level as the entry was constructed and Source to name them in a message.
                entry.World = *world;
                entry.Level = *level;
            }
            // A failed read leaves its reason in ReadError, which CheckCollection uses as the
            // message of the malformed report.
            entry.Record = levelformat::ReadLevelFile(file.path(), &entry.ReadError);
            entries.push_back(std::move(entry));
        }
    }
    return CheckCollection(entries, options);
}

// Keeps one list per piece in the order given; JudgeTray uses the index as the piece's identity.
std::vector<std::vector<glm::vec2>> TrayCells(std::span<const PieceRecord> pieces) {
    std::vector<std::vector<glm::vec2>> cells;
    for (const PieceRecord& piece : pieces) cells.push_back(CellsAt(piece, piece.TrayCell));
    return cells;
}

// Tests from worst to mildest and returns at the first hit, so a layout that is both outside and
// overlapping counts as Outside. Decoys are judged like other pieces.
TrayVerdict JudgeTray(std::span<const PieceRecord> pieces) {
    const auto cells = TrayCells(pieces);
    for (const auto& pieceCells : cells) {
        if (!InsideTray(pieceCells)) return TrayVerdict::Outside;
    }
    // Maps each tray cell to the index of its piece, and must be complete before the neighbour
    // search below.
    std::map<Cell, int> owner;
    for (size_t i = 0; i < cells.size(); ++i) {
        for (glm::vec2 cell : cells[i]) {
            const auto [it, inserted] = owner.try_emplace(ToCell(cell), static_cast<int>(i));
            // A piece that repeats one of its own cells does not count as overlapping.
            if (!inserted && it->second != static_cast<int>(i)) return TrayVerdict::Overlapping;
        }
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        for (glm::vec2 cell : cells[i]) {
            for (glm::vec2 n : hexgrid::Neighbours(cell)) {
                const auto it = owner.find(ToCell(n));
                // The first touching pair settles it, so the costly search runs once at most.
                // ArrangeTray does not try every layout, so Tight means that it found none with
                // gaps, not that none exists.
                if (it != owner.end() && it->second != static_cast<int>(i))
                    return ArrangeTray(pieces, true) ? TrayVerdict::Crowded : TrayVerdict::Tight;
            }
        }
    }
    return TrayVerdict::Spaced;
}

// Returns one tray address per piece, in the order of the pieces given, or nothing when a piece
// has no cells or no layout was found. Rows of pieces are tried first, then FillColumns.
std::optional<std::vector<glm::vec2>> ArrangeTray(std::span<const PieceRecord> pieces, bool spaced) {
    std::vector<const PieceRecord*> order;
    for (const PieceRecord& piece : pieces) {
        // BuildShelves reads the first cell of each piece, so pieces without cells must be turned
        // away here.
        if (piece.Cells.empty()) return std::nullopt;
        order.push_back(&piece);
    }
    const int n = static_cast<int>(order.size());
    // No pieces is a success with an empty layout, distinct from the empty optional that means
    // failure.
    if (n == 0) return std::vector<glm::vec2>{};
    // The game centres the tray on its cells; centring them in the grid too keeps the layout
    // tidy in the editor's 17 x 7 tray. Even column steps and whole rows keep every shape.
    auto answer = [](std::vector<Laid> laid) -> std::vector<glm::vec2> {
        // Both sources of a layout have checked InsideTray, so the starting values are certain to
        // be replaced by real cells.
        int minCol = TRAY_COLUMNS, maxCol = 0, minRow = TRAY_ROWS, maxRow = 0;
        for (const Laid& l : laid)
            for (glm::vec2 cell : l.Cells) {
                minCol = std::min(minCol, hexgrid::Column(cell));
                maxCol = std::max(maxCol, hexgrid::Column(cell));
                minRow = std::min(minRow, hexgrid::Row(cell));
                maxRow = std::max(maxRow, hexgrid::Row(cell));
            }
        // Half the difference between the right and left gaps, made even. With 17 columns and
        // cells in columns 0 to 11 the gaps are 5 and 0, so the layout moves 2 to the right. A
        // negative result moves it left.
        const int right = (((TRAY_COLUMNS - 1 - maxCol) - minCol) / 2) & ~1;
        const int up = ((TRAY_ROWS - 1 - maxRow) - minRow) / 2;
        std::vector<glm::vec2> trays;
        for (Laid& l : laid) {
            Shift(l, {static_cast<float>(right), static_cast<float>(up)});
            trays.push_back(l.Tray);
        }
        return trays;
    };

    // Splits of the piece list into one to three rows of consecutive pieces, tried from the most
    // even widths up; clean rows before interlocked ones.
    const auto shelves = BuildShelves(order, spaced);
    auto shelfOf = [&](int from, int to) -> const Shelf* {
        // Holds only shelves that fit the width; the null result tells the caller that this run of
        // pieces is too wide. The pointers handed out stay valid as long as shelves does.
        const auto& shelf = shelves[from][to - from - 1];
        return shelf ? &*shelf : nullptr;
    };
    struct Split {
        std::vector<const Shelf*> Rows;
        int Widest = 0;
    };
    // Up to four pieces are tried in a single row first; five or more start with two rows.
    const int fewestRows = n <= 4 ? 1 : 2;
    // All row counts are tried clean before the first interlocked attempt, so a clean layout with
    // more rows wins over an interlocked one with fewer.
    for (bool interlock : {false, true}) {
        // Gives 1, 2, 3, 1 for up to four pieces and 2, 3, 3, 1 for more. A count that comes round
        // again is reached only after it failed, and it fails the same way.
        for (int rows : {fewestRows, fewestRows + 1, 3, 1}) {
            // Each row needs at least one piece, so two pieces cannot make three rows.
            if (rows > 3 || rows > n) continue;
            std::vector<Split> splits;
            // The cuts are the end positions of all rows but the last. For 5 pieces, a cut at 2
            // gives the rows [0, 2) and [2, 5).
            auto consider = [&](std::vector<int> cuts) {
                Split split;
                int from = 0;
                cuts.push_back(n);
                for (int to : cuts) {
                    const Shelf* shelf = shelfOf(from, to);
                    // One row that is too wide rules out the whole split.
                    if (!shelf) return;
                    split.Rows.push_back(shelf);
                    split.Widest = std::max(split.Widest, shelf->Width);
                    from = to;
                }
                splits.push_back(std::move(split));
            };
            if (rows == 1) consider({});
            if (rows == 2)
                for (int a = 1; a < n; ++a) consider({a});
            if (rows == 3)
                for (int a = 1; a < n; ++a)
                    for (int b = a + 1; b < n; ++b) consider({a, b});
            // The smaller the widest row, the more even the split. A stable sort leaves ties in
            // the order of their cuts, so the same pieces give the same layout each time.
            std::stable_sort(splits.begin(), splits.end(),
                             [](const Split& x, const Split& y) { return x.Widest < y.Widest; });
            for (const Split& split : splits) {
                if (auto laid = StackShelves(split.Rows, spaced, interlock)) return answer(std::move(*laid));
            }
        }
    }
    if (auto laid = FillColumns(order, spaced)) return answer(std::move(*laid));
    return std::nullopt;
}

std::string BoardKey(std::span<const BoardCell> cells) {
    // The empty key is what CheckCollection skips, and the code below needs a first cell.
    if (cells.empty()) return {};
    // Work in half rows, where a translation is a plain shift by (dc, dh) with dh of dc's parity.
    int minCol = hexgrid::Column(cells.front().Position);
    for (const BoardCell& cell : cells) minCol = std::min(minCol, hexgrid::Column(cell.Position));
    std::vector<std::tuple<int, int, bool>> shifted;
    int minHalf = 1 << 30;
    for (const BoardCell& cell : cells) {
        const Cell c = ToCell(cell.Position);
        shifted.emplace_back(c.first - minCol, HalfRow(c), cell.IsStone);
        minHalf = std::min(minHalf, HalfRow(c));
    }
    // Lower by an amount of minCol's parity, so column parity and half-row parity stay matched.
    int drop = minHalf;
    // Cells (3,2) and (4,2) have half rows 7 and 4; the difference 4 - 3 is odd, so drop becomes 3
    // and the key is "0,4|1,1|". The same board moved to (4,4) and (5,2) has half rows 8 and 5,
    // drop 4 and the same key. Adding 2 handles negative remainders.
    if (((drop - minCol) % 2 + 2) % 2 != 0) --drop;
    // Makes the key independent of the order in which the cells are listed.
    std::sort(shifted.begin(), shifted.end());
    // Needs the sorted list. It drops exact repeats only; a cell listed both as stone and as free
    // stays in twice.
    shifted.erase(std::unique(shifted.begin(), shifted.end()), shifted.end());
    std::string key;
    for (const auto& [col, half, stone] : shifted) {
        key += Number(col) + "," + Number(half - drop) + (stone ? ",s|" : "|");
    }
    return key;
}

// Works on a copy with the stones turned into plain cells, so boards of the same shape get the
// same key wherever their stones sit.
std::string OutlineKey(std::span<const BoardCell> cells) {
    std::vector<BoardCell> outline(cells.begin(), cells.end());
    for (BoardCell& cell : outline) cell.IsStone = false;
    return BoardKey(outline);
}

// Returns a reason only when there is something definite against the level. An empty result can
// also mean that the record is faulty or that the limited search did not decide.
std::optional<std::string> WhyUnplayable(const levelformat::GameLevelData& record) {
    const levelformat::ParsedLevel level = levelformat::ParseLevel(record);
    // A record with a faulty entry is built up to the fault, which the board logs.
    if (!level.Ok()) return std::nullopt;
    if (level.Board.Slots().empty()) return "its board has no free cell";
    levelsolver::SolverOptions options;
    // One solution is enough to show that the level can be played, so the search need not count
    // further; the two limits below bound its cost.
    options.MaxSolutions = 1;
    options.MaxNodes = PLAYABLE_CHECK_NODES;
    options.MaxPlacementsTried = PLAYABLE_CHECK_PLACEMENTS;
    const levelsolver::SolveResult solved = levelsolver::Solve(level, options);
    if (!solved.Error.empty()) return solved.Error;
    // Without Exhausted, a search stopped by its limits would pass for proof that there is no
    // solution.
    if (!solved.Solvable && solved.Exhausted) return "no way to cover its board with its pieces";
    return std::nullopt;
}

}  // namespace levelrules
