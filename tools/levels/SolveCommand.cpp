// solve FILE: the solution of one record, piece by piece.
#include "Commands.h"

#include "rules/level/LevelFormat.h"
#include "rules/level/LevelSolver.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <memory>
#include <string>

namespace levelstool {
namespace {

struct SolveArgs {
    std::string File;
    // Two is enough to tell a single solution from several without counting them all.
    int Count = 2;
};

// Joins the cells with single spaces; an empty list gives an empty string.
std::string Cells(const std::vector<glm::vec2>& cells) {
    std::string text;
    for (glm::vec2 cell : cells) {
        if (!text.empty()) text += ' ';
        text += levelformat::ConvertToString(cell);
    }
    return text;
}

// Returns 2 when the record cannot be read, 1 on a solver error or when there is no solution, and
// 0 when one is printed.
int RunSolve(const SolveArgs& args) {
    std::string error;
    const auto record = levelformat::ReadLevelFile(args.File, &error);
    if (!record) {
        fmt::print(stderr, "{}\n", error);
        return 2;
    }
    const auto level = levelformat::ParseLevel(*record);
    levelsolver::SolverOptions options;
    // A count of 0 or below becomes 1, so the solver is always asked for at least one solution.
    options.MaxSolutions = std::max(1, args.Count);
    const auto result = levelsolver::Solve(level, options);
    if (!result.Error.empty()) {
        fmt::print(stderr, "{}: {}\n", args.File, result.Error);
        return 1;
    }
    fmt::print("{}: {} slots, {} pieces\n", args.File, level.Board.Slots().size(), level.Pieces.Pieces.size());
    if (!result.Solvable) {
        fmt::print("no solution ({} nodes)\n", result.Nodes);
        return 1;
    }
    // The plus sign marks a search that stopped before exhausting the possibilities: "2+" means at
    // least two, while a plain "1" means exactly one.
    fmt::print("solutions: {}{}   difficulty: {} nodes\n", result.SolutionCount, result.Exhausted ? "" : "+",
               result.Nodes);
    // Prints one solution, however many were counted. PieceIndex points into this level's piece
    // list, so the result must be read against the same level that was solved.
    for (const auto& placed : result.Solution) {
        const auto& piece = level.Pieces.Pieces[placed.PieceIndex];
        fmt::print("  piece {:>2}{} anchor {:>5}  covers {}\n", placed.PieceIndex, piece.IsExtra ? " (decoy)" : "",
                   levelformat::ConvertToString(placed.Anchor), Cells(placed.Cells));
    }
    return 0;
}

}  // namespace

void AddSolveCommand(CLI::App& app, int& exitCode) {
    auto args = std::make_shared<SolveArgs>();
    auto* command = app.add_subcommand("solve", "Print the solution of a record");
    command->add_option("file", args->File, "Level record (.asset)")->required();
    command->add_option("--count", args->Count, "Count solutions up to this many")->capture_default_str();
    // Holds its own reference to `args`, which the options write into, and reports through the
    // caller's `exitCode`.
    command->callback([args, &exitCode] { exitCode = RunSolve(*args); });
}

}  // namespace levelstool
