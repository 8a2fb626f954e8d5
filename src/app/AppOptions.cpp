/*
 * Turns the command line into an AppOptions, or into an exit code when the process should stop at
 * once. CLI11 writes most options straight into the struct; level, size, date, scene and self-play
 * land in locals first, because they need a check or must keep "not given" apart from a value.
 * Those checks run after the parse, and the first to fail prints to stderr and returns none with
 * exit code 2. The self-play text passes through unchecked: StartAutoPlayIfAsked in AutoPlay.cpp
 * reads it once the game runs.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include "VersionText.h"

#include <charconv>
#include <cstdio>
#include "rules/GameShape.h"
#include "rules/level/daily/CivilDate.h"

namespace app {

// Splits at the first separator and asks std::from_chars to read both halves. A minus sign is
// accepted, so "-1:2" gives (-1, 2) and callers check the range themselves.
std::optional<std::pair<int, int>> ParsePair(const std::string& text, char separator) {
    const auto sep = text.find(separator);
    if (sep == std::string::npos) return std::nullopt;
    int a = 0, b = 0;
    const char* begin = text.data();
    const char* mid = begin + sep;
    const char* end = begin + text.size();
    auto r1 = std::from_chars(begin, mid, a);
    auto r2 = std::from_chars(mid + 1, end, b);
    // The pointer checks refuse leftovers: in "3:12x" the second number reads as 12 but stops
    // before the x, so the pair is none. An empty half or a number too large for int fails through
    // ec.
    if (r1.ec != std::errc() || r1.ptr != mid || r2.ec != std::errc() || r2.ptr != end) return std::nullopt;
    return std::make_pair(a, b);
}

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, int& exitCode) {
    AppOptions o;
    CLI::App cli{"Hexfit: a hexagon puzzle game. Without options it opens the game's window."};
    std::string level, size;
    std::string autoplay = "";
    bool autoplayFlag = false;
    cli.set_version_flag("--version", VersionText("hexfit"), "Print the version and the commit it was built from");
    cli.add_flag("--headless", o.headless,
                 "No window: software drawing into memory, virtual clock (--headless --frames 60)");
    cli.add_option("--frames", o.frames, "Stop after N frames; headless default 120 (--frames 300)")->type_name("N");
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame (--screenshot home.png)")
        ->type_name("PATH");
    cli.add_option("--screenshot-every", o.screenshotEveryDir,
                   "With --autoplay: a PNG of each screen into DIR (--screenshot-every shots/)")
        ->type_name("DIR");
    cli.add_flag("--keys-only", o.keysOnly,
                 "With --autoplay: play by key presses alone (Tab, Enter, number keys, arrows), no pointer");
    cli.add_flag("--draw-all", o.drawAll,
                 "With --autoplay headless: draw every changed frame, not only the pictures written (to measure)");
    cli.add_option("--data-dir", o.dataDir,
                   "Keep preferences, log and analytics in DIR, not the user's data folder (--data-dir /tmp/try)")
        ->type_name("DIR");
    cli.add_option("--seed", o.seed, "Seed of the random numbers (--seed 7)")->type_name("N");
    cli.add_option("--size", size,
                   "Window or frame size WxH; default: a 9:16 window fitting the screen, headless 540x960 "
                   "(--size 720x1280)")
        ->type_name("WxH");
    cli.add_option("--level", level, "Start in the level scene of world W, level L (--level 2:15)")->type_name("W:L");
    std::string dailyDate;
    cli.add_option("--daily", dailyDate, "Start in the daily puzzle of a date (--daily 2027-03-07)")
        ->type_name("YYYY-MM-DD");
    auto* ap = cli.add_option("--autoplay", autoplay,
                              "Self-play from the home screen, all levels, W:L-W:L, or today's daily puzzle through "
                              "its card (--autoplay 1:1-1:20, --autoplay daily)")
                   ->expected(0, 1)
                   ->type_name("[W:L-W:L|daily]");
    std::optional<int> scene;
    // The range check is part of the parse, so a scene of 3 leaves through the ParseError path
    // below with CLI11's own exit code, not the 2 of the later checks.
    cli.add_option("--scene", scene, "Start in menu scene N: 0 home, 1 worlds, 2 levels of --level (--scene 1)")
        ->check(CLI::Range(0, 2).description(""))
        ->type_name("N");
    cli.add_option("--tap", o.taps,
                   "Once the scene settles, tap objects by name in order, - waits (--tap PlayButton,-,Ok)")
        ->delimiter(',')
        ->type_name("NAME,...");
    cli.add_flag("--editor", o.editor, "Open the level editor (--editor --levels-dir my-levels/)");
    cli.add_option("--levels-dir", o.levelsDir,
                   "Level records folder for the editor; default: the shipped levels (--levels-dir my-levels/)")
        ->type_name("DIR");
    cli.add_flag("--dev-ads", o.devAds, "Development aid: a placeholder rewarded video, labelled on screen");
    cli.add_flag("--dev-store", o.devStore, "Development aid: a store that delivers after confirmation, no charge");
    cli.footer(
        "Examples:\n"
        "  hexfit                                            play in a window\n"
        "  hexfit --headless --autoplay 1:1-1:20             self-play twenty levels; exit code 0 when all are won\n"
        "  hexfit --headless --level 1:3 --screenshot a.png  a picture of world 1, level 3\n"
        "Stored data: the user's data folder ($XDG_DATA_HOME/Hexfit/Hexfit, usually ~/.local/share/Hexfit/Hexfit).");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version arrive here as exceptions too: exit prints the right text and
        // returns 0 for them, nonzero for a real error.
        exitCode = cli.exit(e);
        return std::nullopt;
    }
    o.scene = scene;
    // The option may stand without a value, so its count, not its text, tells whether self-play
    // was asked for.
    autoplayFlag = ap->count() > 0;
    if (autoplayFlag) o.autoplay = autoplay;
    if (!level.empty()) {
        auto wl = ParsePair(level, ':');
        // The null test comes first because the rest dereferences the pair. The message below
        // spells the limits out as text and has to follow the GameShape constants.
        if (!wl || wl->first < 1 || wl->first > GameShape::WORLDS_COUNT || wl->second < 1 ||
            wl->second > GameShape::MAX_LEVEL) {
            std::fprintf(stderr, "--level expects W:L with W 1-4 and L 1-60\n");
            exitCode = 2;
            return std::nullopt;
        }
        o.level = *wl;
    }
    if (!dailyDate.empty()) {
        // ParseDate only validates here; the text itself is kept and has to be parsed again where
        // it is used.
        if (!daily::ParseDate(dailyDate)) {
            std::fprintf(stderr, "--daily expects a date YYYY-MM-DD\n");
            exitCode = 2;
            return std::nullopt;
        }
        o.daily = dailyDate;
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
        // Lets the window tell a requested 540x960 from the same default values.
        o.sizeGiven = true;
    }
    // A negative count means none was given. Self-play keeps it negative because it ends by
    // itself, in AutoPlay::Finish, and 120 frames would cut it short.
    if (o.headless && o.frames < 0 && !o.autoplay) o.frames = 120;
    exitCode = 0;
    return o;
}

}  // namespace app
