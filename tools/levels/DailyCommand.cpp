// daily YYYY-MM-DD [--out FILE] | daily --check FROM TO: the day's puzzle, made as the game makes it.
#include "Commands.h"

#include "rules/level/LevelRules.h"
#include "rules/level/daily/CivilDate.h"
#include "rules/level/daily/DailyPuzzle.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace levelstool {
namespace {

// CLI11 writes the parsed values straight into these fields, and the callback reads them only
// afterwards, so one object has to last from registration to the end of parsing.
struct DailyArgs {
    std::vector<std::string> Dates;  // one date, or FROM and TO with --check
    bool Check = false;
    std::string Out;
};

// The game avoids the outlines of the records it ships; so does the tool, from the same folder.
std::set<std::string> ShippedOutlines(const std::string& levelsDir) {
    std::set<std::string> outlines;
    levelrules::CollectionOptions options;
    // Only the outline keys of the returned levels are used below. The report's own verdict on the
    // folder is not looked at.
    options.RequireComplete = false;
    for (const auto& level : levelrules::CheckDirectory(levelsDir, options).Levels)
        if (!level.OutlineKey.empty()) outlines.insert(level.OutlineKey);
    return outlines;
}

// One solution with a finished search and a difficulty of 250 reads "1 solution (search complete),
// 250 solver nodes"; a count of 0 or 2 takes the plural.
std::string Proof(const levelrules::LevelReport& report) {
    return fmt::format("{} solution{} ({}), {} solver nodes", report.Solutions, report.Solutions == 1 ? "" : "s",
                       report.SolutionsExact ? "search complete" : "search stopped", report.Difficulty);
}

void PrintPuzzle(const daily::DailyPuzzle& puzzle) {
    const auto& r = puzzle.Report;
    fmt::print("{} (weekday {}): {} slots, {} stones, {} pieces ({} decoys), {}, attempt {}; {}\n",
               daily::FormatDate(puzzle.Date), daily::Weekday(puzzle.Date), r.Slots, r.Stones, r.Pieces, r.Decoys,
               puzzle.Family, puzzle.Attempt, Proof(r));
}

// Expects exactly one date, which the callback has checked. An unreadable date returns 2; a date
// with no puzzle, or a record that cannot be written, returns 1.
int RunOne(const DailyArgs& args, const std::set<std::string>& shipped) {
    const auto date = daily::ParseDate(args.Dates[0]);
    if (!date) {
        fmt::print(stderr, "not a date: {} (YYYY-MM-DD)\n", args.Dates[0]);
        return 2;
    }
    const auto puzzle = daily::Generate(*date, shipped);
    if (!puzzle.Ok) {
        fmt::print(stderr, "{}: no record met the rules in {} attempts\n", args.Dates[0], daily::MAX_ATTEMPTS);
        return 1;
    }
    if (args.Out.empty()) {
        fmt::print("{}\n", levelformat::LevelRecordToJson(puzzle.Record));
    } else {
        std::string error;
        if (!levelformat::WriteLevelFile(args.Out, puzzle.Record, &error)) {
            fmt::print(stderr, "{}\n", error);
            return 1;
        }
    }
    // This line also goes to stdout, so without --out the output holds the JSON first and then
    // this summary.
    PrintPuzzle(puzzle);
    return 0;
}

int RunCheck(const DailyArgs& args, const std::set<std::string>& shipped) {
    const auto from = daily::ParseDate(args.Dates[0]);
    // With a single date `to` stays empty and ends in the same message as a date that does not
    // parse.
    const auto to = args.Dates.size() == 2 ? daily::ParseDate(args.Dates[1]) : std::nullopt;
    // Both optionals are tested before they are dereferenced. Equal dates pass and make a range of
    // one day.
    if (!from || !to || *to < *from) {
        fmt::print(stderr, "--check takes two dates, FROM and TO (YYYY-MM-DD), FROM first\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    int failed = 0, days = 0;
    // Counting in day numbers carries the range over month and year ends. Both ends are included,
    // so FROM equal to TO runs once and leaves `days` at 1.
    for (int32_t day = daily::DayNumber(*from); day <= daily::DayNumber(*to); ++day, ++days) {
        const auto date = daily::DateOfDay(day);
        const auto puzzle = daily::Generate(date, shipped);
        if (puzzle.Ok) {
            PrintPuzzle(puzzle);
        } else {
            // A failed day is counted and the loop goes on, so one run names each failing day in
            // the range. The message goes to stdout, in sequence with the days that worked.
            ++failed;
            fmt::print("{}: FAILED, no record met the rules in {} attempts\n", daily::FormatDate(date),
                       daily::MAX_ATTEMPTS);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // With 31 days of which 2 failed this prints 31, 29 and 2, and the command returns 1.
    fmt::print("{} days, {} proven with one solution, {} failed, in {:.1f} s\n", days, days - failed, failed, seconds);
    return failed == 0 ? 0 : 1;
}

}  // namespace

void AddDailyCommand(CLI::App& app, int& exitCode, const std::string& levelsDir) {
    auto args = std::make_shared<DailyArgs>();
    auto* command = app.add_subcommand("daily", "Make the daily puzzle of a date, or prove a range of dates");
    command->add_option("dates", args->Dates, "YYYY-MM-DD, or FROM TO with --check")->required()->expected(1, 2);
    command->add_flag("--check", args->Check, "Prove every day from FROM to TO");
    command->add_option("--out", args->Out, "Write the record to this file; default: print it");
    // The copied shared_ptr keeps the arguments alive after this function returns. `exitCode` and
    // `levelsDir` are held by reference, so the caller's variables must outlive the parse; in
    // return a --levels-dir given by the user is seen here.
    command->callback([args, &exitCode, &levelsDir] {
        if (levelsDir.empty()) {
            fmt::print(stderr, "no shipped levels found beside this program: pass --levels-dir DIR\n");
            exitCode = 2;
            return;
        }
        const auto shipped = ShippedOutlines(levelsDir);
        // --check is looked at first because two dates are valid only with it. The option itself
        // accepts one or two, so two dates without the flag are turned away in the next branch.
        if (args->Check) {
            exitCode = RunCheck(*args, shipped);
        } else if (args->Dates.size() != 1) {
            fmt::print(stderr, "one date, or --check FROM TO\n");
            exitCode = 2;
        } else {
            exitCode = RunOne(*args, shipped);
        }
    });
}

}  // namespace levelstool
