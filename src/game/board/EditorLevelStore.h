#pragma once
// Where the level editor reads and writes its records: a levels folder holding World_<w>/Level_<l>.asset.
#include <filesystem>
#include <optional>
#include <string>

#include "game/board/GameLevel.h"

class EditorLevelStore {
public:
    explicit EditorLevelStore(std::filesystem::path levelsDir) : _levelsDir(std::move(levelsDir)) {}

    // The shipped levels, found as hexfit-levels finds them: in a build tree the source tree's assets/Levels
    // (so records land where they are checked in), else the Levels folder of the game's assets.
    static std::filesystem::path DefaultLevelsDir(const std::filesystem::path& assetsRoot);

    const std::filesystem::path& LevelsDir() const { return _levelsDir; }
    // <levelsDir>/World_<world>/Level_<level>.asset; none for a world or level the game has no record for, so
    // no input can put a file anywhere else.
    std::optional<std::filesystem::path> FileOf(int world, int level) const;
    // None when the record is absent or out of range; also when it is there but cannot be read, which sets
    // error (and logs it) so the caller can keep from overwriting it.
    std::optional<GameLevel> Read(int world, int level, std::string* error = nullptr) const;
    bool Exists(int world, int level) const;
    // Logged and answered false on failure; the file is replaced whole or not at all.
    bool Write(int world, int level, const GameLevel& record, std::string* error = nullptr) const;

private:
    std::filesystem::path _levelsDir;
};
