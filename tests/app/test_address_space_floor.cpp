// Under a small address space limit the game does not start, and says why, instead of crashing part way.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/AddressSpaceFloor.h"

namespace {

TEST(AddressSpaceFloor, TooSmallALimitIsRefusedInWords) {
    struct Case {
        uint64_t limit;
        bool refused;
    };
    // `ulimit -v 60000` gave an uncaught std::bad_alloc; 70000 a crash inside the SVG rasteriser.
    for (const Case& c : {Case{60'000ull << 10, true}, Case{70'000ull << 10, true},
                          Case{app::MIN_ADDRESS_SPACE_BYTES - 1, true}, Case{app::MIN_ADDRESS_SPACE_BYTES, false},
                          Case{UINT64_MAX, false}}) {
        const std::string refusal = app::AddressSpaceRefusal(c.limit);
        EXPECT_EQ(!refusal.empty(), c.refused) << c.limit;
        if (c.refused) {
            EXPECT_NE(refusal.find("needs at least 128 MB"), std::string::npos) << refusal;
            EXPECT_NE(refusal.find("ulimit -v"), std::string::npos) << refusal;
        }
    }
}

}  // namespace
