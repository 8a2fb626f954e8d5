// The offer rules over the list of started offers: which offer the level-selection screen starts, the shop
// path and the countdown (the save form of the records: tests/game/test_offer_save_layout.cpp).
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "rules/progression/OfferRules.h"
#include "rules/progression/OfferSaveData.h"

namespace {

using progression::OfferRecords;

// Builds a record whose finished flag is false; the 100 seconds are just a default for cases where
// the time left does not matter.
OfferSaveData Running(OfferType type, int32_t left = 100) { return {type, left, false}; }
// The default of -1 is the value the countdown leaves when an offer runs out by one second. A
// positive time on a finished record stands for an offer bought before it expired.
OfferSaveData Finished(OfferType type, int32_t left = -1) { return {type, left, true}; }

// One call of the level-selection rule: the stored records, the levels finished, the hints left,
// and the offer that should start, with nullopt meaning none.
struct LevelsSceneCase {
    const char* name;
    OfferRecords records;
    int32_t finished;
    int32_t hints;
    std::optional<OfferType> expected;
};

// The case's own words in test listings, instead of its bytes.
void PrintTo(const LevelsSceneCase& c, std::ostream* out) { *out << c.name; }

class LevelsSceneRule : public ::testing::TestWithParam<LevelsSceneCase> {};

}  // namespace

// The order of the rules matters when several apply. With 22 levels, no hints and no records, both
// the starter pack and the keys offer qualify and the starter pack wins; with 30 levels and a
// finished starter pack, the second pack wins over the keys offer. A single running record stops
// them all.
TEST_P(LevelsSceneRule, StartsTheFirstOfferWhoseRuleApplies) {
    const LevelsSceneCase& c = GetParam();
    EXPECT_EQ(progression::OfferToStartOnLevelsScene(c.records, c.finished, c.hints), c.expected) << c.name;
}

// The level counts sit on the edges: 12 and 13 for the starter pack, 29 and 30 for the second one.
// The generator names tests by index because the case names hold spaces and punctuation, which
// test names may not contain.
INSTANTIATE_TEST_SUITE_P(
    Offers, LevelsSceneRule,
    ::testing::Values(
        LevelsSceneCase{"12 levels are not enough", {}, 12, 0, std::nullopt},
        LevelsSceneCase{"13 levels and no hints start the starter pack", {}, 13, 0, OfferType::StarterPack},
        LevelsSceneCase{"13 levels and 1 hint start nothing", {}, 13, 1, std::nullopt},
        LevelsSceneCase{"negative hints are not 0", {}, 13, -1, std::nullopt},
        LevelsSceneCase{"22 levels start the keys offer whatever the hints", {}, 22, 1, OfferType::KeysOffer},
        LevelsSceneCase{"22 levels and no hints: the starter pack comes first", {}, 22, 0, OfferType::StarterPack},
        LevelsSceneCase{"30 levels after an expired starter pack",
                        {Finished(OfferType::StarterPack, -5)},
                        30,
                        0,
                        OfferType::StarterPack2},
        LevelsSceneCase{"30 levels after a bought starter pack",
                        {Finished(OfferType::StarterPack, 3000)},
                        30,
                        0,
                        OfferType::StarterPack2},
        LevelsSceneCase{"29 levels after the starter pack: the keys offer",
                        {Finished(OfferType::StarterPack)},
                        29,
                        0,
                        OfferType::KeysOffer},
        LevelsSceneCase{"30 levels but hints left: the keys offer",
                        {Finished(OfferType::StarterPack)},
                        30,
                        2,
                        OfferType::KeysOffer},
        LevelsSceneCase{"the second pack needs the first", {Finished(OfferType::KeysOffer)}, 30, 1, std::nullopt},
        LevelsSceneCase{
            "a running starter pack blocks the keys offer", {Running(OfferType::StarterPack)}, 40, 0, std::nullopt},
        LevelsSceneCase{"a running keys offer blocks the second pack",
                        {Finished(OfferType::StarterPack), Running(OfferType::KeysOffer)},
                        40,
                        0,
                        std::nullopt},
        LevelsSceneCase{
            "every offer once only",
            {Finished(OfferType::StarterPack), Finished(OfferType::KeysOffer), Finished(OfferType::StarterPack2)},
            200,
            0,
            std::nullopt}),
    [](const ::testing::TestParamInfo<LevelsSceneCase>& info) { return "Case" + std::to_string(info.index); });

TEST(OfferRules, TheShopPathIgnoresTheLevelsFinished) {
    // Nothing runs and no purchase started: look again after the wait.
    EXPECT_TRUE(progression::ShouldCheckOfferAfterShop({}, false));
    // A purchase already started cancels the later look, even with no offer running.
    EXPECT_FALSE(progression::ShouldCheckOfferAfterShop({}, true));
    EXPECT_FALSE(progression::ShouldCheckOfferAfterShop({Running(OfferType::KeysOffer)}, false));

    // No level count is passed here, so the 13 levels of the other path do not apply.
    EXPECT_EQ(progression::OfferToStartAfterShop({}, 0), OfferType::StarterPack);
    // Negative hints count as none on this path, while on the level-selection screen -1 starts
    // nothing.
    EXPECT_EQ(progression::OfferToStartAfterShop({}, -2), OfferType::StarterPack);
    EXPECT_EQ(progression::OfferToStartAfterShop({}, 1), std::nullopt);
    // The second pack needs only the finished first one and no hints, not 30 levels.
    EXPECT_EQ(progression::OfferToStartAfterShop({Finished(OfferType::StarterPack)}, 0), OfferType::StarterPack2);
    // With hints left there is no fallback to the keys offer, unlike on the level-selection
    // screen.
    EXPECT_EQ(progression::OfferToStartAfterShop({Finished(OfferType::StarterPack)}, 3), std::nullopt);
    // A starter pack that was started but is not finished never leads to the second one.
    EXPECT_EQ(progression::OfferToStartAfterShop({Running(OfferType::StarterPack)}, 0), std::nullopt);
    EXPECT_EQ(
        progression::OfferToStartAfterShop({Finished(OfferType::StarterPack), Finished(OfferType::StarterPack2)}, 0),
        std::nullopt);
}

// The finished flag flips when the time drops below zero, not when it reaches it: 10 - 10 = 0
// still runs, and one more second gives -1 and ends the offer.
TEST(OfferRules, TimeRunsDownOnlyForRunningOffersAndEndsBelowZero) {
    OfferRecords records = {Running(OfferType::StarterPack, 10), Finished(OfferType::KeysOffer, 50)};
    progression::AdvanceOffers(records, 10);
    EXPECT_EQ(records[0], (OfferSaveData{OfferType::StarterPack, 0, false})) << "0 seconds left still runs";
    progression::AdvanceOffers(records, 1);
    EXPECT_EQ(records[0], (OfferSaveData{OfferType::StarterPack, -1, true}));
    EXPECT_EQ(records[1], Finished(OfferType::KeysOffer, 50)) << "finished records keep their time";

    // An hour away takes the whole hour at once.
    records = {Running(OfferType::KeysOffer, 10)};
    progression::AdvanceOffers(records, 3600);
    // The overshoot is kept rather than cut to -1: 10 - 3600 = -3590.
    EXPECT_EQ(records[0], (OfferSaveData{OfferType::KeysOffer, -3590, true}));

    // Extreme corrections stop at the ends of the range instead of wrapping around.
    records = {Running(OfferType::KeysOffer, -5)};
    // -5 - 2147483647 is four below the smallest int32_t, so the result has to stop at INT32_MIN.
    progression::AdvanceOffers(records, INT32_MAX);
    EXPECT_EQ(records[0].LeftTime, INT32_MIN);

    // The clock set back, by a year or by the most the range holds: the offer keeps the time it had.
    for (const int32_t back : {-1, -31'536'000, INT32_MIN}) {
        // Rebuilt on each pass so that one step cannot affect the next. Subtracting a negative
        // step would add time to the 43195 seconds, and INT32_MIN has no positive counterpart in
        // 32 bits.
        records = {Running(OfferType::KeysOffer, 12 * 3600 - 5)};
        progression::AdvanceOffers(records, back);
        EXPECT_EQ(records[0], Running(OfferType::KeysOffer, 12 * 3600 - 5)) << back;
    }
}
