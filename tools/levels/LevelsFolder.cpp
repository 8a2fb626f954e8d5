#include "LevelsFolder.h"

#include "board/LevelFormat.h"
#include "engine/AssetLocation.h"

namespace levelstool {

std::string DefaultLevelsDir() {
    const auto assets = engine::FindAssetsDir(engine::ExecutableDir());
    if (!assets) return {};
    return (engine::EditableAssetsDir(*assets) / levelformat::LEVELS_FOLDER).string();
}

}  // namespace levelstool
