// hexfit-save: looks inside saved games and stored preferences.
#include <CLI/CLI.hpp>

#include <iostream>
#include <iterator>
#include <string>

#include "BackupCommands.h"
#include "SaveCommands.h"
#include "ToolLogger.h"
#include "VersionText.h"
#include "engine/DataFolderLock.h"
#include "engine/Log.h"

namespace {
// "-" reads the text from standard input.
std::string TextArgument(const std::string& argument) {
    if (argument != "-") return argument;
    // Reads unformatted up to end of input, so spaces and line breaks stay in the text: piping in
    // "abc" and a newline yields four characters.
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}
}  // namespace

// Declares the subcommands, parses the arguments, then runs the one that was chosen and returns
// its exit code. CLI11 keeps references to the local variables bound here and fills them during
// parsing, so they must be declared before their options and hold their final values only
// afterwards.
int main(int argc, char** argv) {
    CLI::App app{"Decode, encode and resave saved games; list stored preferences and kept backups."};
    app.set_version_flag("--version", VersionText("hexfit-save"),
                         "Print the version and the commit it was built from");
    bool verbose = false;
    app.add_flag("-v,--verbose", verbose, "Also print the information lines of loading and saving");
    // Exactly one subcommand is required, so at most one branch of the dispatch below can match.
    app.require_subcommand(1);

    // Shared by decode, encode and resave, which cannot be given together; dataDir is shared in
    // the same way by prefs, backups and restore.
    std::string text;
    bool pretty = false;
    auto* decode = app.add_subcommand("decode", "Print the save JSON of a stored save text");
    decode->add_option("text", text, "The stored save text, or - to read it from standard input")->required();
    decode->add_flag("--pretty", pretty, "Indent the JSON and keep non-ASCII characters as they are");

    auto* encode = app.add_subcommand("encode", "Print the stored save text of a save JSON");
    encode->add_option("json", text, "The save JSON, or - to read it from standard input")->required();

    std::string dataDir;
    auto* prefs = app.add_subcommand("prefs", "List the stored preferences of a data folder");
    prefs->add_option("--data-dir", dataDir, "The folder that holds prefs.db")->required();

    auto* backups = app.add_subcommand("backups", "List the saves and stored-preference files the game kept aside");
    backups->add_option("--data-dir", dataDir, "The folder that holds prefs.db")->required();

    std::string backupName;
    auto* restore = app.add_subcommand("restore", "Put a kept save or file back (what it replaces is kept aside)");
    restore->add_option("--data-dir", dataDir, "The folder that holds prefs.db")->required();
    restore->add_option("name", backupName, "A name the backups command lists")->required();

    auto* resave = app.add_subcommand("resave", "Load a stored save text into the game and save it again");
    resave->add_option("text", text, "The stored save text, or - to read it from standard input")->required();

    // Returns from main on a parse error, and also after --help or --version, so nothing below
    // runs in those cases.
    CLI11_PARSE(app, argc, argv);

    engine::Log::SetQuiet(!verbose);
    SaveTool::ToolLogger logger(verbose);
    // A subcommand converts to true when it was parsed. Standard input is read only inside the
    // chosen branch, so prefs, backups and restore never wait for it.
    if (*decode) return SaveTool::Decode(TextArgument(text), pretty, logger, std::cout);
    if (*encode) return SaveTool::Encode(TextArgument(text), logger, std::cout);
    if (*prefs) return SaveTool::ListPreferences(dataDir, std::cout);
    if (*backups) return SaveTool::ListBackups(dataDir, std::cout);
    if (*restore) {
        // Held while the files move, so a game cannot start on a half-restored folder either.
        const engine::DataFolderLock lock(dataDir);
        if (lock.GetState() == engine::DataFolderLock::State::InUse) {
            std::cerr << "The game is running with " << dataDir << "; close it before restoring\n";
            return SaveTool::EXIT_FAILED;
        }
        // The lock is local to this block and is released only after RestoreBackup has returned
        // its code.
        return SaveTool::RestoreBackup(dataDir, backupName, std::cout);
    }
    if (*resave) return SaveTool::Resave(TextArgument(text), logger, std::cout);
    // A subcommand added above without a branch here would end with exit code 1.
    return SaveTool::EXIT_FAILED;
}
