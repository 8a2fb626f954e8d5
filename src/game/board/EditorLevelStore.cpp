/*
 * Maps a world and level to a record file in the levels folder, and reads, checks or writes that
 * file. Each of these goes through FileOf first, so numbers outside the editor's bounds never
 * reach the disk.
 */
#include "game/board/EditorLevelStore.h"

#include <string>
#include <system_error>
#include <vector>

#include "engine/AssetLocation.h"
#include "engine/Log.h"
#include "rules/level/EditorRules.h"
#include "rules/progression/NumberText.h"

namespace {

std::string Number(int value) { return progression::IntText(value); }

}  // namespace

std::filesystem::path EditorLevelStore::DefaultLevelsDir(const std::filesystem::path& assetsRoot) {
    return engine::EditableAssetsDir(assetsRoot) / levelformat::LEVELS_FOLDER;
}

std::optional<std::filesystem::path> EditorLevelStore::FileOf(int world, int level) const {
    if (!editorrules::InBounds(world, editorrules::WORLD_BOUNDS) ||
        !editorrules::InBounds(level, editorrules::LEVEL_BOUNDS))
        return std::nullopt;
    return levelformat::LevelFileIn(_levelsDir, world, level);
}

// An empty result covers three cases: out of range, no file, or an unreadable file. Only the last
// writes to error, so pass in an empty string and test it afterwards to tell a free place from a
// damaged record.
std::optional<GameLevel> EditorLevelStore::Read(int world, int level, std::string* error) const {
    const std::optional<std::filesystem::path> file = FileOf(world, level);
    if (!file) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::exists(*file, ec)) return std::nullopt;
    std::string why;
    std::optional<GameLevel> record = levelformat::ReadLevelFile(*file, &why);
    if (!record) {
        engine::Log::Error("[EditorLevelStore]. " + why);
        if (error) *error = why;
    }
    return record;
}

bool EditorLevelStore::Exists(int world, int level) const {
    const std::optional<std::filesystem::path> file = FileOf(world, level);
    std::error_code ec;
    // A folder of that name does not count as a level, and the error_code overload answers false
    // instead of throwing.
    return file && std::filesystem::is_regular_file(*file, ec);
}

bool EditorLevelStore::Write(int world, int level, const GameLevel& record, std::string* error) const {
    const std::optional<std::filesystem::path> file = FileOf(world, level);
    std::string why;
    if (!file)
        why = "world " + Number(world) + ", level " + Number(level) + " is not a level of the game";
    else if (levelformat::WriteLevelFile(*file, record, &why))
        return true;
    engine::Log::Error("[EditorLevelStore]. Not written: " + why);
    if (error) *error = why;
    return false;
}
