#pragma once
// What the command line asks of this run of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    bool headless = false;
    long frames = -1;  // headless default: 120
    std::string screenshot;
    std::string screenshotEveryDir;
    bool keysOnly = false;  // --keys-only: self-play presses keys only, no pointer
    bool drawAll = false;  // --draw-all: headless self-play draws every frame (to measure drawing and memory)
    std::string dataDir;
    uint64_t seed = 0;
    int width = 540;
    int height = 960;
    bool sizeGiven = false;  // --size: the window keeps it instead of fitting the screen
    std::optional<std::pair<int, int>> level;  // --level W:L
    std::optional<std::string> daily;          // --daily YYYY-MM-DD
    std::optional<int> scene;                  // --scene N: start in a menu scene (0-2)
    std::vector<std::string> taps;             // --tap A,B: tap these objects by name once the scene settles
    std::optional<std::string> autoplay;       // --autoplay [W:L-W:L | daily]
    bool editor = false;
    std::string levelsDir;
    bool devAds = false;
    bool devStore = false;
};

// "3:12" → (3, 12) for separator ':'; none unless both parts are whole numbers.
std::optional<std::pair<int, int>> ParsePair(const std::string& text, char separator);

// Parses argv; on --help or a bad argument prints and sets exitCode.
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, int& exitCode);

}  // namespace app
