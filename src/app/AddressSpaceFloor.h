#pragma once
// Below some address space (a small `ulimit -v`) the game cannot run: fonts, pictures and the libraries'
// own buffers fail to allocate, and not every library survives that. The game then does not start,
// and says why, rather than crash part way.
#include <cstdint>
#include <string>

namespace app {

// Past its start the game has needed about 85 MB; this leaves room for the larger screens.
constexpr uint64_t MIN_ADDRESS_SPACE_BYTES = 128ull << 20;

// What to tell the player when the address space limit is below the floor, else empty.
// limitBytes: the soft limit of the process, UINT64_MAX when there is none.
std::string AddressSpaceRefusal(uint64_t limitBytes);
// The same for this process.
std::string AddressSpaceRefusal();

}  // namespace app
