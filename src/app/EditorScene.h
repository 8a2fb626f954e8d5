#pragma once
// The level editor's scene: world, level and grid inputs on top, the board, the tray grid, the buttons below.
#include <filesystem>

namespace app {

struct EditorSceneOptions {
    // Where records are read and written; empty: the shipped levels (EditorLevelStore::DefaultLevelsDir).
    std::filesystem::path levelsDir;
};

void BuildEditorScene(const EditorSceneOptions& options = {});

}  // namespace app
