// Under a small address space limit the game does not start, and says why, instead of crashing part way;
// above the floor of its mode it starts (a window under a limit without GL).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/AddressSpaceFloor.h"

namespace {

constexpr uint64_t MB = 1ull << 20;

TEST(AddressSpaceFloor, TooSmallALimitForTheModeIsRefusedInWords) {
    struct Case {
        uint64_t limit;
        bool headless;
        const char* refusal;  // what the line names, or null when the game starts
    };
    // `ulimit -v 60000` gave an uncaught std::bad_alloc; 70000 a crash inside the SVG rasteriser; from 91 MB a
    // headless self-play runs, a window drawn without GL from 120 MB.
    const Case cases[] = {
        {60'000ull << 10, true, "needs at least 104 MB of address space and may use only 58 MB"},
        {70'000ull << 10, false, "needs at least 136 MB of address space in a window and may use only 68 MB"},
        {103 * MB, true, "needs at least 104 MB"},
        {104 * MB, true, nullptr},
        {120 * MB, true, nullptr},
        {120 * MB, false, "needs at least 136 MB of address space in a window"},
        {136 * MB, false, nullptr},
        {UINT64_MAX, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.limit >> 20) + (c.headless ? " MB headless" : " MB in a window"));
        const std::string refusal = app::AddressSpaceRefusal(c.limit, c.headless);
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("(ulimit -v): it does not start"), std::string::npos) << refusal;
    }
}

TEST(AddressSpaceFloor, AWindowUnderALimitAGlDriverOutgrowsIsDrawnWithoutGl) {
    // Mesa's software GL crashed creating its context at 1 and 2 GB and ran at 3 GB.
    EXPECT_TRUE(app::DrawsWithoutGl(136 * MB));
    EXPECT_TRUE(app::DrawsWithoutGl(2048 * MB));
    EXPECT_TRUE(app::DrawsWithoutGl(3072 * MB));
    EXPECT_FALSE(app::DrawsWithoutGl(app::GL_ADDRESS_SPACE_BYTES));
    EXPECT_FALSE(app::DrawsWithoutGl(UINT64_MAX));
}

}  // namespace
