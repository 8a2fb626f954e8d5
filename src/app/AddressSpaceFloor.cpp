#include "app/AddressSpaceFloor.h"

#include <sys/resource.h>

#include <fmt/format.h>

namespace app {

std::string AddressSpaceRefusal(uint64_t limitBytes) {
    if (limitBytes >= MIN_ADDRESS_SPACE_BYTES) return {};
    return fmt::format("Hexfit needs at least {} MB of address space and may use only {} MB here (ulimit -v): it "
                       "does not start",
                       MIN_ADDRESS_SPACE_BYTES >> 20, limitBytes >> 20);
}

std::string AddressSpaceRefusal() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return {};
    return AddressSpaceRefusal(static_cast<uint64_t>(limit.rlim_cur));
}

}  // namespace app
