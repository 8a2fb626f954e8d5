#include <string_view>

#include "FuzzEntries.h"
#include "FuzzHost.h"
#include "rules/level/LevelFormat.h"
#include "rules/level/LevelRules.h"
#include "rules/level/LevelSolver.h"

namespace FuzzEntries {

int LevelRecord(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto record = levelformat::LevelRecordFromJson(text);
    if (!record) return 0;
    const levelformat::ParsedLevel level = levelformat::ParseLevel(*record);
    // A small budget: the fuzzer looks for crashes and hangs of the search, not for solutions.
    levelsolver::SolverOptions options;
    options.MaxNodes = 20'000;
    levelsolver::Solve(level, options);
    if (level.Pieces.Ok()) levelrules::JudgeTray(level.Pieces.Pieces);
    if (level.Board.Ok()) {
        // What the editor writes parses back to the same board.
        const auto again = levelformat::ParsePositions(levelformat::WritePositions(level.Board.Cells));
        if (!again.Ok() || again.Cells.size() != level.Board.Cells.size()) Fail("written positions do not read back");
        for (size_t i = 0; i < again.Cells.size(); ++i) {
            if (again.Cells[i].Position != level.Board.Cells[i].Position ||
                again.Cells[i].IsStone != level.Board.Cells[i].IsStone)
                Fail("written positions read back differently");
        }
    }
    return 0;
}

}  // namespace FuzzEntries
