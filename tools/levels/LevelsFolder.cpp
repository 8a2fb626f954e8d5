/*
 * Joins the editable assets folder with the levels folder name; a failed assets search becomes an
 * empty string.
 */
#include "LevelsFolder.h"

#include "engine/AssetLocation.h"
#include "rules/level/LevelFormat.h"

namespace levelstool {

std::string DefaultLevelsDir() {
    const auto assets = engine::FindAssetsDir(engine::ExecutableDir());
    if (!assets) return {};
    return (engine::EditableAssetsDir(*assets) / levelformat::LEVELS_FOLDER).string();
}

}  // namespace levelstool
