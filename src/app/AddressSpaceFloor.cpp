/*
 * Compares the process's address space limit with fixed floors to decide whether the game may
 * start and whether it must draw in software.
 */
#include "app/AddressSpaceFloor.h"

#include <SDL.h>
#include <sys/resource.h>

#include <fmt/format.h>

namespace app {

uint64_t AddressSpaceLimit() {
    rlimit limit{};
    // A failed query counts as no limit, so it never stops the start.
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return UINT64_MAX;
    return static_cast<uint64_t>(limit.rlim_cur);
}

std::string AddressSpaceRefusal(uint64_t limitBytes, bool headless) {
    const uint64_t floor = headless ? MIN_HEADLESS_ADDRESS_SPACE_BYTES : MIN_WINDOW_ADDRESS_SPACE_BYTES;
    // A limit exactly at the floor passes; the empty text means no refusal.
    if (limitBytes >= floor) return {};
    return fmt::format("Hexfit needs at least {} MB of address space{} and may use only {} MB here (ulimit -v): it "
                       "does not start",
                       floor >> 20, headless ? "" : " in a window", limitBytes >> 20);
}

bool DrawsWithoutGl(uint64_t limitBytes) { return limitBytes < GL_ADDRESS_SPACE_BYTES; }

void DrawWithoutGl() {
    // Without the first, SDL asks for a GL window even for its software renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

}  // namespace app
