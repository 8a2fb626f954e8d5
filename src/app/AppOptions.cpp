#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include "rules/GameShape.h"

namespace app {

std::optional<std::pair<int, int>> ParsePair(const std::string& text, char separator) {
    const auto sep = text.find(separator);
    if (sep == std::string::npos) return std::nullopt;
    int a = 0, b = 0;
    const char* begin = text.data();
    const char* mid = begin + sep;
    const char* end = begin + text.size();
    auto r1 = std::from_chars(begin, mid, a);
    auto r2 = std::from_chars(mid + 1, end, b);
    if (r1.ec != std::errc() || r1.ptr != mid || r2.ec != std::errc() || r2.ptr != end) return std::nullopt;
    return std::make_pair(a, b);
}

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, int& exitCode) {
    AppOptions o;
    CLI::App cli{"Hexfit: a hexagon puzzle game"};
    std::string level, size;
    std::string autoplay = "";
    bool autoplayFlag = false;
    cli.add_flag("--headless", o.headless, "Run without a window (software drawing, virtual clock)");
    cli.add_option("--frames", o.frames, "Stop after this many frames");
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame");
    cli.add_option("--screenshot-every", o.screenshotEveryDir, "Self-play: write a PNG of each screen into DIR");
    cli.add_option("--data-dir", o.dataDir, "Folder for the stored data");
    cli.add_option("--seed", o.seed, "Seed of the random numbers");
    cli.add_option("--size", size, "Window or frame size WxH");
    cli.add_option("--level", level, "Start in the level scene of world W, level L (W:L)");
    auto* ap = cli.add_option("--autoplay", autoplay, "Self-play levels W:L-W:L from the home screen")->expected(0, 1);
    std::optional<int> scene;
    cli.add_option("--scene", scene, "Start in menu scene N: 0 home, 1 worlds, 2 levels of the --level world")
        ->check(CLI::Range(0, 2));
    cli.add_option("--tap", o.taps, "Once the scene has settled, tap these objects by name, in order (- waits)")
        ->delimiter(',');
    cli.add_flag("--editor", o.editor, "Open the level editor");
    cli.add_option("--levels-dir", o.levelsDir, "Level records folder for the editor");
    cli.add_flag("--dev-ads", o.devAds, "Development: a placeholder rewarded video");
    cli.add_flag("--dev-store", o.devStore, "Development: a store that delivers after confirmation");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = cli.exit(e);
        return std::nullopt;
    }
    o.scene = scene;
    autoplayFlag = ap->count() > 0;
    if (autoplayFlag) o.autoplay = autoplay;
    if (!level.empty()) {
        auto wl = ParsePair(level, ':');
        if (!wl || wl->first < 1 || wl->first > GameShape::WORLDS_COUNT || wl->second < 1 ||
            wl->second > GameShape::MAX_LEVEL) {
            std::fprintf(stderr, "--level expects W:L with W 1-4 and L 1-60\n");
            exitCode = 2;
            return std::nullopt;
        }
        o.level = *wl;
    }
    if (!size.empty()) {
        auto wh = ParsePair(size, 'x');
        if (!wh || wh->first < 64 || wh->second < 64 || wh->first > 8192 || wh->second > 8192) {
            std::fprintf(stderr, "--size expects WxH\n");
            exitCode = 2;
            return std::nullopt;
        }
        o.width = wh->first;
        o.height = wh->second;
    }
    if (o.headless && o.frames < 0 && !o.autoplay) o.frames = 120;
    exitCode = 0;
    return o;
}

}  // namespace app
