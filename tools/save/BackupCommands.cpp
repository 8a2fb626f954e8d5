/*
 * Lists and restores the backups of a player's save, which come in two kinds: keys inside the
 * preferences database and whole database files set aside next to it. Listing prints both kinds,
 * one per line. Restoring tells them apart by the key prefix and hands over to the key or the file
 * path. Both paths first check that the backup can be read, then put the current data aside under
 * a new name, and only then bring the backup in. Messages about failures go to stderr, results to
 * the given stream.
 */
#include "BackupCommands.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

#include "SaveCommands.h"
#include "engine/Preferences.h"
#include "services/saving/GameSavingLogic.h"

using namespace services;

namespace SaveTool {
namespace {

namespace fs = std::filesystem;
constexpr const char* DATABASE_FILE = "prefs.db";

// `rfind` with position 0 can match only at the very start, which makes this a prefix test.
bool IsBackupKey(const std::string& key) { return key.rfind(GameSavingLogic::BACKUP_KEY_PREFIX, 0) == 0; }

// Kept database files: "prefs.db.<reason>-<stamp>", without SQLite's companion files.
std::vector<std::string> KeptFiles(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(dir, error)) {
        const std::string name = entry.path().filename().string();
        // The trailing dot keeps out the live "prefs.db" and its "prefs.db-wal", while
        // "prefs.db.reason-stamp" matches.
        const std::string prefix = std::string(DATABASE_FILE) + ".";
        if (name.rfind(prefix, 0) != 0) continue;
        if (name.ends_with("-wal") || name.ends_with("-shm")) continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Returns null when there is no such file, after saying so; callers have to test the result before
// use.
std::unique_ptr<engine::Preferences> OpenExisting(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        std::cerr << "No stored preferences at " << path.string() << '\n';
        return nullptr;
    }
    return engine::Preferences::Open(path.string());
}

std::vector<std::string> BackupKeys(const engine::Preferences& prefs) {
    std::vector<std::string> keys;
    for (const std::string& key : prefs.Keys())
        if (IsBackupKey(key)) keys.push_back(key);
    // Unreadable keys are added so that a damaged backup still shows up in the listing instead of
    // vanishing from it.
    for (const std::string& key : prefs.UnreadableKeys())
        if (IsBackupKey(key)) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool MoveWithCompanions(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // The main file goes first. If that fails, nothing has moved and the companions stay beside
    // it.
    fs::rename(from, to, error);
    if (error) {
        std::cerr << "Cannot move " << from.string() << " to " << to.string() << ": " << error.message() << '\n';
        return false;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code companionError;
        fs::path source = from;
        // `+=` appends to the name itself, giving "prefs.db-wal"; `/` would make a path below it.
        // SQLite looks for its log under the database's own name, so the companions must take the
        // new name too.
        source += companion;
        fs::path target = to;
        target += companion;
        if (fs::exists(source, companionError)) fs::rename(source, target, companionError);
    }
    return true;
}

int RestoreKey(const fs::path& path, const std::string& key, std::ostream& out) {
    auto prefs = OpenExisting(path);
    if (!prefs) return EXIT_FAILED;
    // Checked before anything is written: a name that is not there, or a save the game would only set
    // aside again, leaves the stored preferences as they are.
    if (!prefs->HasKey(key) && !prefs->UnreadableKeys().count(key)) {
        std::cerr << "No backup named " << key << " in " << path.string() << '\n';
        return EXIT_FAILED;
    }
    GameSavingLogic logic(nullptr, nullptr);
    // A key that gets here without `HasKey` is an unreadable one, and the short circuit keeps
    // `GetString` from being called for it.
    if (!prefs->HasKey(key) || !logic.TryLoadGame(prefs->GetString(key), nullptr)) {
        std::cerr << key << " does not decode: the game would set it aside again, so it is not restored\n";
        return EXIT_FAILED;
    }
    PreferencesSaveStorage storage(*prefs);
    std::string replaced;
    // An unreadable current save is kept as well. This has to happen before the copy below, which
    // writes over the save's row. With no save at all `replaced` stays empty and the message
    // leaves it out.
    if (prefs->HasKey(GameSavingLogic::SAVE_KEY) || prefs->UnreadableKeys().count(GameSavingLogic::SAVE_KEY)) {
        const auto kept = storage.KeepAside(GameSavingLogic::SAVE_KEY, GameSavingLogic::BACKUP_KEY_PREFIX);
        if (!kept) return EXIT_FAILED;
        replaced = *kept;
    }
    // The row is copied and not moved, so the backup remains under its own key.
    if (!prefs->CopyStoredRow(key, GameSavingLogic::SAVE_KEY)) return EXIT_FAILED;
    // The check value was that of the save replaced; the restored one loads as a save of an older version.
    prefs->DeleteKey(GameSavingLogic::CHECK_KEY);
    if (!prefs->Save()) return EXIT_FAILED;
    out << "restored " << key << " as the save";
    if (!replaced.empty()) out << "; the save it replaced is kept as " << replaced;
    out << '\n';
    return EXIT_OK;
}

int RestoreFile(const fs::path& dir, const std::string& name, std::ostream& out) {
    const fs::path current = dir / DATABASE_FILE;
    // Tried before any file is moved, so a backup that cannot be read leaves the current database
    // in place.
    if (!engine::Preferences::OpenReadOnly((dir / name).string())) {
        std::cerr << name << " cannot be read as stored preferences: the game would set it aside again, so it is not "
                  << "restored\n";
        return EXIT_FAILED;
    }
    std::error_code error;
    std::string replaced;
    if (fs::exists(current, error)) {
        // The current database must leave its name first, since a rename can replace an existing
        // target. Its log files go with it and so cannot end up beside the restored database.
        replaced = engine::Preferences::AsideName(current.string(), "before-restore");
        if (!MoveWithCompanions(current, replaced)) return EXIT_FAILED;
    }
    if (!MoveWithCompanions(dir / name, current)) return EXIT_FAILED;
    out << "restored " << name << " as " << DATABASE_FILE;
    if (!replaced.empty()) out << "; the file it replaced is kept as " << fs::path(replaced).filename().string();
    out << '\n';
    return EXIT_OK;
}

}  // namespace

int ListBackups(const std::string& dataDir, std::ostream& out) {
    const fs::path dir(dataDir);
    std::error_code error;
    if (!fs::is_directory(dir, error)) {
        std::cerr << "No data folder at " << dir.string() << '\n';
        return EXIT_FAILED;
    }
    const fs::path path = dir / DATABASE_FILE;
    // A missing database is no error here: kept files may still exist and are listed below.
    if (fs::is_regular_file(path, error)) {
        if (auto prefs = engine::Preferences::Open(path.string())) {
            for (const std::string& key : BackupKeys(*prefs)) {
                // This text stays for keys that are stored but cannot be read as text; readable
                // ones are given to the game's own loader to see whether they decode.
                std::string state = "not a text";
                if (prefs->HasKey(key)) {
                    GameSavingLogic logic(nullptr, nullptr);
                    state = logic.TryLoadGame(prefs->GetString(key), nullptr) ? "decodes" : "does not decode";
                }
                out << "key\t" << key << '\t' << state << '\n';
            }
        }
    }
    for (const std::string& name : KeptFiles(dir)) out << "file\t" << name << '\n';
    return EXIT_OK;
}

int RestoreBackup(const std::string& dataDir, const std::string& name, std::ostream& out) {
    const fs::path dir(dataDir);
    // The prefix alone decides that a name is a key. Other names must equal an entry found in the
    // folder, so a path such as "../prefs.db.x" matches nothing.
    if (IsBackupKey(name)) return RestoreKey(dir / DATABASE_FILE, name, out);
    const std::vector<std::string> files = KeptFiles(dir);
    if (std::find(files.begin(), files.end(), name) != files.end()) return RestoreFile(dir, name, out);
    std::cerr << "No backup named " << name << " in " << dir.string() << '\n';
    return EXIT_FAILED;
}

}  // namespace SaveTool
