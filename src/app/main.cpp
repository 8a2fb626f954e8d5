// Hexfit: the game's entry point.
#include <cstdint>
#include <cstdio>
#include <new>
#include <system_error>

#include "app/AddressSpaceFloor.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"

// Parses the options, settles what the address-space limit permits, then runs the game; both limit
// checks come before RunGame, while refusing or switching to drawing without GL is still possible.
// Returns the parser's code when it gives no options, 4 on a refusal or a caught failure,
// otherwise RunGame's result.
int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = app::ParseAppOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    const uint64_t limit = app::AddressSpaceLimit();
    if (const std::string refusal = app::AddressSpaceRefusal(limit, options->headless); !refusal.empty()) {
        std::fprintf(stderr, "[error] %s\n", refusal.c_str());
        return 4;
    }
    if (!options->headless && app::DrawsWithoutGl(limit)) {
        // The shift by 20 bits turns bytes into MB: 2147483648 gives 2048.
        std::fprintf(stderr, "[info] The address space is limited to %llu MB (ulimit -v): the window is drawn without GL\n",
                     static_cast<unsigned long long>(limit >> 20));
        app::DrawWithoutGl();
    }
    // Memory or threads running out later still end with a line that says so, not with an abort.
    try {
        return app::RunGame(*options);
    } catch (const std::bad_alloc&) {
        std::fputs("[error] Hexfit ran out of memory and stops\n", stderr);
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "[error] Hexfit cannot get what it needs from the system and stops: %s\n", error.what());
    }
    return 4;
}
