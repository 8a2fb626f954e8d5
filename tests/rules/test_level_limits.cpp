// Level records past the limits are refused at once with a plain reason.
#include <gtest/gtest.h>

#include <string>

#include "rules/level/LevelFormat.h"

namespace {

// Columns run from 0 to 999 and then the row goes up, so no address repeats and RepeatedSlot
// cannot get in the way. 1100 cells fill row 0 and columns 0 to 99 of row 1.
std::string Cells(size_t count) {
    std::string positions;
    for (size_t i = 0; i < count; ++i) positions += std::to_string(i % 1000) + "," + std::to_string(i / 1000) + "|";
    return positions;
}

// Nothing is escaped, so the arguments must not contain quotes or backslashes.
std::string Record(const std::string& positions, const std::string& pieces = "0,0-5,5|") {
    return "{\"positions\":\"" + positions + "\",\"pieces\":\"" + pieces + "\"}";
}

TEST(LevelLimits, OversizedRecordsAreRefusedWithTheirReason) {
    std::string manyPieces;
    // 300 pieces of 8 characters take 2400 bytes, well below the byte limit, so the piece count is
    // what refuses them.
    for (int i = 0; i < 300; ++i) manyPieces += "0,0-1,1|";
    struct Case {
        std::string name;
        std::string text;
        std::string reason;  // empty: accepted
    };
    // The 3000 bars add bytes but no cells: the reason still says 1100. Exactly 1024 cells pass.
    const std::vector<Case> cases = {
        {"a million cells", Record(Cells(1'000'000)), "bytes, more than the 65536"},
        {"too many cells in few bytes", Record(std::string(3000, '|') + Cells(1100)), "1100 cells, more than the 1024"},
        {"too many pieces", Record(Cells(10), manyPieces), "300 pieces, more than the 256"},
        {"the largest allowed board", Record(Cells(1024)), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto level = levelformat::LevelRecordFromJson(c.text, &error);
        EXPECT_EQ(level.has_value(), c.reason.empty()) << error;
        if (!c.reason.empty()) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

}  // namespace
