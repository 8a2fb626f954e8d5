// generate --world W [--level L] [--seed S] [--out DIR]: writes generated records.
#include "Commands.h"

#include "rules/level/generator/LevelGenerator.h"
#include "rules/level/HexGrid.h"
#include "rules/level/LevelRules.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include "rules/GameShape.h"

namespace levelstool {
namespace {

// Bound to the command line by reference and shared with the callback, which may still fill in
// `Out` before the run starts.
struct GenerateArgs {
    int World = 1;
    int Level = 0;  // 0: the whole world
    std::uint64_t Seed = levelgen::DEFAULT_SEED;
    std::string Out;  // empty: the tool's levels folder
};

// Board outlines already used by the records in the folder that this run does not replace.
std::set<std::string> BoardsToAvoid(const GenerateArgs& args) {
    std::set<std::string> boards;
    levelrules::CollectionOptions options;
    options.RequireComplete = false;
    const auto existing = levelrules::CheckDirectory(args.Out, options);
    for (const auto& level : existing.Levels) {
        // With World 2 and Level 5 only that record counts as replaced; with Level 0 all of world
        // 2 does. Leaving replaced boards out of the set keeps a rerun with the same seed from
        // being steered away from its own earlier result.
        const bool replaced = level.World == args.World && (args.Level == 0 || level.Level == args.Level);
        if (!replaced && !level.OutlineKey.empty()) boards.insert(level.OutlineKey);
    }
    return boards;
}

// Takes the level as a parameter because `args.Level` is 0 when a whole world is generated. Prints
// its own error and returns false both when generation failed and when the file could not be
// written.
bool Write(const GenerateArgs& args, int level, const levelgen::GeneratedLevel& generated) {
    // The plan is worked out again only for the summary line, since the generated level is passed
    // in without it.
    const auto plan = levelgen::PlanFor(args.World, level);
    if (!generated.Ok) {
        fmt::print(stderr, "world {} level {}: no level met the rules\n", args.World, level);
        return false;
    }
    const auto target = levelformat::LevelFileIn(args.Out, args.World, level);
    std::string error;
    if (!levelformat::WriteLevelFile(target, generated.Record, &error)) {
        fmt::print(stderr, "{}\n", error);
        return false;
    }
    fmt::print("world {} level {:>2}: {:>2} pieces ({} decoys), {:>2} slots, {:<16} {:>5} cuts\n", args.World, level,
               plan.Pieces, plan.Decoys, plan.Slots, generated.Family, generated.Attempts);
    return true;
}

int RunGenerate(const GenerateArgs& args) {
    // Level 0 passes because it stands for the whole world, while -1 is refused. The check comes
    // before the folder is read or anything is written.
    if (args.World < 1 || args.World > GameShape::WORLDS_COUNT || args.Level < 0 || args.Level > GameShape::MAX_LEVEL) {
        fmt::print(stderr, "world must be 1 to {} and level 1 to {}\n", GameShape::WORLDS_COUNT, GameShape::MAX_LEVEL);
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    // Gathered before the first write, so the set describes the folder as it was when the run
    // began.
    std::set<std::string> avoid = BoardsToAvoid(args);
    bool ok = true;
    if (args.Level > 0) {
        const auto plan = levelgen::PlanFor(args.World, args.Level);
        ok = Write(args, args.Level, levelgen::GenerateLevel(plan, args.Seed, avoid));
    } else {
        const auto levels = levelgen::GenerateWorld(args.World, args.Seed, avoid);
        // `Write` stands before `&& ok` on purpose: the other way round, the first failure would
        // short-circuit and the remaining levels would not be written. Index 0 is level 1.
        for (size_t i = 0; i < levels.size(); ++i) ok = Write(args, static_cast<int>(i) + 1, levels[i]) && ok;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print("done in {:.1f} s\n", seconds);
    return ok ? 0 : 1;
}

}  // namespace

void AddGenerateCommand(CLI::App& app, int& exitCode, const std::string& levelsDir) {
    auto args = std::make_shared<GenerateArgs>();
    auto* command = app.add_subcommand("generate", "Generate the records of a world, or of one level");
    command->add_option("--world", args->World, "World 1 to 4")->required();
    command->add_option("--level", args->Level, "Only this level (1 to 60)");
    command->add_option("--seed", args->Seed, "Seed of the run")->capture_default_str();
    command->add_option("--out", args->Out, "Levels folder to write into; default: --levels-dir");
    command->callback([args, &exitCode, &levelsDir] {
        // The fallback is settled here and not at registration, because `levelsDir` may still
        // change while the command line is parsed. An explicit --out wins over --levels-dir.
        if (args->Out.empty()) args->Out = levelsDir;
        if (args->Out.empty()) {
            fmt::print(stderr, "no shipped levels found beside this program: pass --out DIR or --levels-dir DIR\n");
            exitCode = 2;
            return;
        }
        exitCode = RunGenerate(*args);
    });
}

}  // namespace levelstool
