// check [DIR]: every record against every content rule, as a table and a summary.
#include "Commands.h"

#include "rules/level/LevelRules.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace levelstool {
namespace {

struct CheckArgs {
    std::string Dir;  // empty: the tool's levels folder
    bool Partial = false;
    bool Quiet = false;
};

// Walks the report in its own order and prints each level's violations indented beneath its row.
// With failuresOnly set, passing levels are skipped but the header still prints, so a clean run
// shows an empty table.
void PrintTable(const levelrules::CollectionReport& report, bool failuresOnly) {
    fmt::print("{:>5} {:>5} {:>5} {:>6} {:>6} {:>9} {:>10} {:>7}  {}\n", "world", "level", "slots", "pieces", "decoys",
               "solutions", "difficulty", "tray", "verdict");
    for (const auto& level : report.Levels) {
        if (failuresOnly && level.Ok()) continue;
        // "2+" when counting stopped at two.
        const std::string solutions = fmt::format("{}{}", level.Solutions, level.SolutionsExact ? "" : "+");
        // The column widths here match those of the header above; change both together or the
        // table drifts out of line.
        fmt::print("{:>5} {:>5} {:>5} {:>6} {:>6} {:>9} {:>10} {:>7}  {}\n", level.World, level.Level, level.Slots,
                   level.Pieces, level.Decoys, solutions, level.Difficulty,
                   std::string(levelrules::TrayVerdictName(level.Tray)), level.Ok() ? "ok" : "FAIL");
        for (const auto& violation : level.Violations)
            fmt::print("      [{}] {}\n", std::string(levelrules::RuleName(violation.Kind)), violation.Message);
    }
}

// Gives one row per world, then the problems that belong to the collection as a whole, then the
// totals. A level whose world lies outside 1 to WORLD_COUNT gets no row here but still counts in
// the totals.
void PrintSummary(const levelrules::CollectionReport& report) {
    fmt::print("\n{:>5} {:>7} {:>11} {:>11} {:>11} {:>7} {:>7}\n", "world", "levels", "mean pieces", "mean slots",
               "median diff", "max diff", "decoys");
    for (int world = 1; world <= levelrules::WORLD_COUNT; ++world) {
        std::vector<const levelrules::LevelReport*> levels;
        for (const auto& level : report.Levels)
            if (level.World == world) levels.push_back(&level);
        // A world with no records must stop here: the averages below divide by the number of
        // levels, and back() needs a non-empty vector.
        if (levels.empty()) continue;
        double pieces = 0, slots = 0;
        int decoys = 0;
        std::vector<long long> difficulty;
        for (const auto* level : levels) {
            pieces += level->Pieces;
            slots += level->Slots;
            decoys += level->Decoys;
            difficulty.push_back(level->Difficulty);
        }
        // Sorting serves both the median and the maximum. With an even count the median is the
        // upper of the two middle values: four levels give index 2, the third smallest.
        std::sort(difficulty.begin(), difficulty.end());
        fmt::print("{:>5} {:>7} {:>11.2f} {:>11.1f} {:>11} {:>7} {:>7}\n", world, levels.size(), pieces / levels.size(),
                   slots / levels.size(), difficulty[difficulty.size() / 2], difficulty.back(), decoys);
    }
    for (const auto& violation : report.Violations)
        fmt::print("[{}] {}\n", std::string(levelrules::RuleName(violation.Kind)), violation.Message);
    const int failed = report.FailedLevels();
    fmt::print("\n{} records checked, {} failing, {} collection problems: {}\n", report.Levels.size(), failed,
               report.Violations.size(), report.Ok() ? "OK" : "FAILED");
}

// A folder named on the command line wins over levelsDir. Returns 2 when there is no usable
// folder, 1 when the report fails and 0 when it passes.
int RunCheck(const CheckArgs& args, const std::string& levelsDir) {
    const std::string dir = args.Dir.empty() ? levelsDir : args.Dir;
    if (dir.empty()) {
        fmt::print(stderr, "no shipped levels found beside this program: name a folder or pass --levels-dir DIR\n");
        return 2;
    }
    // Passing an error code keeps is_directory from throwing, so a missing or unreadable path ends
    // in the message below.
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        fmt::print(stderr, "{}: not a folder of level records\n", dir);
        return 2;
    }
    fmt::print("checking {}\n", dir);
    levelrules::CollectionOptions options;
    options.RequireComplete = !args.Partial;
    const auto report = levelrules::CheckDirectory(dir, options);
    // Quiet shortens only the table; the summary and the exit code still cover the full report.
    PrintTable(report, args.Quiet);
    PrintSummary(report);
    return report.Ok() ? 0 : 1;
}

}  // namespace

void AddCheckCommand(CLI::App& app, int& exitCode, const std::string& levelsDir) {
    // The callback runs during parsing, after this function has returned. The shared pointer it
    // captures keeps alive the fields that the options write into.
    auto args = std::make_shared<CheckArgs>();
    auto* command = app.add_subcommand("check", "Check every record in a Levels folder against the content rules");
    command->add_option("dir", args->Dir, "Levels folder (holds World_<w>/Level_<l>.asset); default: --levels-dir");
    command->add_flag("--partial", args->Partial, "Check only the records present: no completeness or curve rules");
    command->add_flag("--failures", args->Quiet, "List only failing records in the table");
    // exitCode and levelsDir are captured by reference, so the caller's variables must outlive
    // parsing. A copy of levelsDir would freeze the value it had at registration.
    command->callback([args, &exitCode, &levelsDir] { exitCode = RunCheck(*args, levelsDir); });
}

}  // namespace levelstool
