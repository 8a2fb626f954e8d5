#pragma once
// The subcommands of hexfit-levels. Each registers itself on the app; its callback stores the
// process exit code in `exitCode` (0 success, 1 a rule or command failed, 2 bad input). Commands that
// work on a whole folder default to `levelsDir` (--levels-dir, else the shipped levels), read once the
// command line is parsed.
#include <string>

namespace CLI {
class App;
}

namespace levelstool {

void AddCheckCommand(CLI::App& app, int& exitCode, const std::string& levelsDir);
void AddSolveCommand(CLI::App& app, int& exitCode);
void AddRenderCommand(CLI::App& app, int& exitCode);
void AddGenerateCommand(CLI::App& app, int& exitCode, const std::string& levelsDir);
void AddDailyCommand(CLI::App& app, int& exitCode, const std::string& levelsDir);

}  // namespace levelstool
