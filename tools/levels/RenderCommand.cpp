// render FILE OUT.png: a picture of the board, its solution and the tray.
#include "Commands.h"

#include "SvgBoard.h"
#include "rules/level/LevelFormat.h"
#include "rules/level/LevelSolver.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <fstream>
#include <memory>
#include <string>

namespace levelstool {
namespace {

struct RenderArgs {
    std::string File;
    std::string Out;
    double Scale = 1.0;
    std::string Svg;  // also write the SVG text here
};

// Returns 2 when the record cannot be read, 1 when the PNG cannot be made, and 0 otherwise, even
// for a malformed record or one without a solution.
int RunRender(const RenderArgs& args) {
    std::string error;
    const auto record = levelformat::ReadLevelFile(args.File, &error);
    if (!record) {
        fmt::print(stderr, "{}\n", error);
        return 2;
    }
    const auto level = levelformat::ParseLevel(*record);
    if (!level.Ok()) {
        // Draw what there is: the board stops at a fault too.
        fmt::print(stderr, "{}: the record is malformed, drawing what parsed\n", args.File);
    }
    const auto solution = levelsolver::Solve(level);
    // A null solution makes LevelSvg leave the board empty of pieces; the tray is drawn either
    // way.
    const auto picture = LevelSvg(level, solution.Solvable ? &solution : nullptr);
    // The SVG is a side output: a reported problem here neither stops the PNG nor changes the exit
    // code.
    if (!args.Svg.empty()) {
        std::ofstream out(args.Svg, std::ios::binary);
        out << picture.Text;
        if (!out) fmt::print(stderr, "cannot write {}\n", args.Svg);
    }
    if (!WritePng(picture, args.Scale, args.Out, error)) {
        fmt::print(stderr, "{}\n", error);
        return 1;
    }
    fmt::print("{} -> {} ({})\n", args.File, args.Out, solution.Solvable ? "with its solution" : "no solution found");
    return 0;
}

}  // namespace

// Only registers the command. Parsing fills `args` and runs the callback after this function has
// returned, so the callback shares ownership of `args`, and the caller's `exitCode` must outlive
// the parse.
void AddRenderCommand(CLI::App& app, int& exitCode) {
    auto args = std::make_shared<RenderArgs>();
    auto* command = app.add_subcommand("render", "Draw a record's board, solution and tray as a PNG");
    command->add_option("file", args->File, "Level record (.asset)")->required();
    command->add_option("out", args->Out, "PNG to write")->required();
    command->add_option("--scale", args->Scale, "Pixels per layout unit")->capture_default_str();
    command->add_option("--svg", args->Svg, "Also write the SVG text to this file");
    command->callback([args, &exitCode] { exitCode = RunRender(*args); });
}

}  // namespace levelstool
