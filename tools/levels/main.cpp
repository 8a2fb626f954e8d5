// hexfit-levels: the level records' tool (check, solve, render, generate).
#include "Commands.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Checks, solves, renders and generates Hexfit level records"};
    app.require_subcommand(1);
    int exitCode = 0;
    levelstool::AddCheckCommand(app, exitCode);
    levelstool::AddSolveCommand(app, exitCode);
    levelstool::AddRenderCommand(app, exitCode);
    levelstool::AddGenerateCommand(app, exitCode);
    CLI11_PARSE(app, argc, argv);
    return exitCode;
}
