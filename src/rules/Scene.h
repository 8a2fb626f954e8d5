#pragma once
// The game's scenes, by build index: every scene change names one of these.

enum class Scene : int {
    Home = 0,
    WorldSelection = 1,
    LevelSelection = 2,
    Level = 3,
    LevelEditor = 4,  // only with --editor
};

// The build index the engine loads.
constexpr int SceneIndex(Scene scene) { return static_cast<int>(scene); }
