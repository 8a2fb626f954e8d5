#pragma once
// Below some address space (a small `ulimit -v`) the game cannot run: fonts, pictures and the libraries'
// own buffers fail to allocate, and not every library survives that (SDL's renderers and the GL driver
// crash). The game then does not start, and says why, rather than crash part way.
#include <cstdint>
#include <string>

namespace app {

// What a start and a self-play of the Release game needed: headless 91 MB, a window drawn without GL
// 120 MB (a little less and SDL's software renderer crashes). Each floor leaves a margin above that.
constexpr uint64_t MIN_HEADLESS_ADDRESS_SPACE_BYTES = 104ull << 20;
constexpr uint64_t MIN_WINDOW_ADDRESS_SPACE_BYTES = 136ull << 20;
// A GL driver reserves far more: Mesa's software GL needed between 2 and 3 GB on 15 cores and crashed in
// creating its context below that. Under a smaller limit the window is drawn without GL.
constexpr uint64_t GL_ADDRESS_SPACE_BYTES = 4ull << 30;

// The soft address space limit of this process, UINT64_MAX when there is none.
uint64_t AddressSpaceLimit();
// What to tell the player when the limit is below the floor of the mode, else empty.
std::string AddressSpaceRefusal(uint64_t limitBytes, bool headless);
// Whether a window under this limit is drawn without GL.
bool DrawsWithoutGl(uint64_t limitBytes);
// Makes the window that opens later be drawn by SDL's software renderer, with no GL context.
void DrawWithoutGl();

}  // namespace app
