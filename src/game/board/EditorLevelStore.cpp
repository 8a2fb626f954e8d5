#include "game/board/EditorLevelStore.h"

#include <charconv>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "rules/level/EditorRules.h"

namespace {

std::string Number(int value) {
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

bool IsSourceTree(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir / "assets" / "Levels", ec) &&
           std::filesystem::exists(dir / "src" / "game" / "board", ec);
}

// A build folder names its source tree in its CMake cache.
std::optional<std::filesystem::path> SourceTreeOfBuild(const std::filesystem::path& buildDir) {
    std::ifstream cache(buildDir / "CMakeCache.txt");
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    for (std::string line; std::getline(cache, line);)
        if (line.rfind(key, 0) == 0) return std::filesystem::path(line.substr(key.size()));
    return std::nullopt;
}

}  // namespace

std::filesystem::path EditorLevelStore::DefaultLevelsDir(const std::filesystem::path& assetsRoot,
                                                         const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::vector<std::filesystem::path> starts;
    if (!assetsRoot.empty()) starts.push_back(std::filesystem::absolute(assetsRoot, ec).parent_path());
    starts.push_back(std::filesystem::current_path(ec));
    for (const std::filesystem::path& start : starts) {
        if (start.empty()) continue;
        if (auto source = SourceTreeOfBuild(start); source && IsSourceTree(*source))
            return *source / "assets" / "Levels";
        for (std::filesystem::path dir = start; !dir.empty(); dir = dir.parent_path()) {
            if (IsSourceTree(dir)) return dir / "assets" / "Levels";
            if (dir == dir.parent_path()) break;
        }
    }
    return dataDir / "Levels";
}

std::optional<std::filesystem::path> EditorLevelStore::FileOf(int world, int level) const {
    if (!editorrules::InBounds(world, editorrules::WORLD_BOUNDS) ||
        !editorrules::InBounds(level, editorrules::LEVEL_BOUNDS))
        return std::nullopt;
    return _levelsDir / ("World_" + Number(world)) /
           ("Level_" + Number(level) + std::string(levelformat::LEVEL_FILE_EXTENSION));
}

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
