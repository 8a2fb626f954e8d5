// hexfit-levels: the level records' tool (check, solve, render, generate, daily).
#include "Commands.h"
#include "LevelsFolder.h"

#include <CLI/CLI.hpp>

#include "VersionText.h"

int main(int argc, char** argv) {
    CLI::App app{"Checks, solves, renders and generates Hexfit level records"};
    app.set_version_flag("--version", VersionText("hexfit-levels"),
                         "Print the version and the commit it was built from");
    app.require_subcommand(1);
    // Lets --levels-dir stand after the subcommand's name too. Subcommands inherit this setting
    // when they are created, so it must come before they are added.
    app.fallthrough();
    int exitCode = 0;
    std::string levelsDir = levelstool::DefaultLevelsDir();
    app.add_option("--levels-dir", levelsDir, "Levels folder for check, generate and daily; default: the shipped levels")
        ->capture_default_str();
    levelstool::AddCheckCommand(app, exitCode, levelsDir);
    levelstool::AddSolveCommand(app, exitCode);
    levelstool::AddRenderCommand(app, exitCode);
    levelstool::AddGenerateCommand(app, exitCode, levelsDir);
    levelstool::AddDailyCommand(app, exitCode, levelsDir);
    // The callbacks run inside this macro and set `exitCode`. On a parse error, --help or
    // --version it returns from main itself.
    CLI11_PARSE(app, argc, argv);
    return exitCode;
}
