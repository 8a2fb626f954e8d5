// Keys, chests and the chest draw, driven by a scripted random source.
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

#include "rules/progression/ChestDraw.h"
#include "rules/progression/ChestRewardText.h"
#include "rules/progression/KeyRules.h"

using namespace progression;

namespace {
// Answers the scripted draws in order and records the ranges asked for.
class ScriptedRandom : public IRandomSource {
public:
    // Doubles serve both kinds of draw. Integer answers are cast, and no answer is checked against
    // the range asked for, so a script must keep within it.
    std::deque<double> answers;
    struct Ask {
        double min, max;
        bool integer;
    };
    std::vector<Ask> asks;

    int32_t IntInclusive(int32_t min, int32_t max) override {
        // The request is recorded before the answer is taken, so it is kept even when the script
        // has run out and Next throws.
        asks.push_back({double(min), double(max), true});
        return static_cast<int32_t>(Next());
    }
    double RealInclusive(double min, double max) override {
        asks.push_back({min, max, false});
        return Next();
    }

private:
    double Next() {
        // A draw beyond the script throws, which fails the test instead of continuing with an
        // invented value.
        if (answers.empty()) throw std::logic_error("unscripted draw");
        double v = answers.front();
        answers.pop_front();
        return v;
    }
};
}  // namespace

TEST(KeyRules, ChestButtonProgress) {
    struct Case {
        int32_t tokens;
        int32_t chests;
        bool chestsVisible;
        const char* text;
        float fill;
        bool pulsing;
    };
    // Text shows the full key count, while the fill stops at 1: 250 keys give 2 chests and "250 /
    // 100", but a fill of 1.0 and not 2.5.
    const Case cases[] = {
        {0, 0, false, "0 / 100", 0.0f, false},   {99, 0, false, "99 / 100", 0.99f, false},
        {100, 1, true, "100 / 100", 1.0f, true}, {150, 1, true, "150 / 100", 1.0f, true},
        {250, 2, true, "250 / 100", 1.0f, true},
    };
    for (const Case& c : cases) {
        const ChestProgress p = ChestProgressFor(c.tokens);
        EXPECT_EQ(p.Chests, c.chests) << c.tokens;
        EXPECT_EQ(p.ChestsVisible, c.chestsVisible) << c.tokens;
        EXPECT_EQ(p.Text, c.text);
        EXPECT_FLOAT_EQ(p.Fill, c.fill) << c.tokens;
        EXPECT_EQ(p.Pulsing, c.pulsing) << c.tokens;
    }
    EXPECT_FALSE(IsChestUnlocked(0));
    EXPECT_TRUE(IsChestUnlocked(1));
}

TEST(ChestDraw, EveryTypeWithItsAmount) {
    struct Case {
        const char* name;
        // In drawing order: the reward type, then a factor or count for types 3 to 5, and last the
        // draw for double keys.
        std::deque<double> answers;
        bool scoreUnlocked;
        ChestRewardType type;
        int32_t amount;
    };
    // 150 is the base for score rewards and 80 the base for experience.
    const ChestDrawInput unlocked{true, 150, 80};
    // Amounts are base times factor with the fraction dropped: 80 * 1.99 = 159.2 pays 159, and 150
    // * 0.51 = 76.5 pays 76. With score locked, type 4 turns into experience and uses the other
    // base, 80 * 2.0 = 160, but type 1 stays x2Score.
    const Case cases[] = {
        {"x2Expa", {0, 0.0}, true, ChestRewardType::x2Expa, 1},
        {"x2Score while locked", {1, 0.0}, false, ChestRewardType::x2Score, 1},
        {"WinAgain", {2, 0.0}, true, ChestRewardType::WinAgain, 1},
        {"Expa low end", {3, 0.5, 0.0}, true, ChestRewardType::Expa, 40},
        {"Expa high end", {3, 2.0, 0.0}, true, ChestRewardType::Expa, 160},
        {"Expa truncates", {3, 1.99, 0.0}, true, ChestRewardType::Expa, 159},
        {"Score", {4, 1.5, 0.0}, true, ChestRewardType::Score, 225},
        {"Score truncates", {4, 0.51, 0.0}, true, ChestRewardType::Score, 76},
        {"Score while locked pays experience", {4, 2.0, 0.0}, false, ChestRewardType::Expa, 160},
        {"Hints", {5, 3, 0.0}, true, ChestRewardType::Hints, 3},
    };
    for (const Case& c : cases) {
        ScriptedRandom random;
        random.answers = c.answers;
        ChestDrawInput input = unlocked;
        input.ScoreUnlocked = c.scoreUnlocked;
        const ChestReward reward = DrawChestReward(input, random);
        EXPECT_EQ(reward.RewardType, c.type) << c.name;
        EXPECT_EQ(reward.RewardNum, c.amount) << c.name;
        EXPECT_FALSE(reward.HasX2Tokens) << c.name;
        // Leftover answers reveal a draw that was skipped; an extra draw would already have
        // thrown.
        EXPECT_TRUE(random.answers.empty()) << c.name << ": every scripted draw is used";
    }
}

TEST(ChestDraw, AsksForTheStatedRanges) {
    ScriptedRandom random;
    // Type 5 takes the path with an integer count, so two integer draws are followed by a real
    // one.
    random.answers = {5, 1, 0.3};
    DrawChestReward({true, 10, 10}, random);
    // Stops the test here if a draw is missing, because the lines below index into asks.
    ASSERT_EQ(random.asks.size(), 3u);
    EXPECT_TRUE(random.asks[0].integer);
    EXPECT_EQ(random.asks[0].min, 0);
    EXPECT_EQ(random.asks[0].max, 5);
    EXPECT_TRUE(random.asks[1].integer);
    EXPECT_EQ(random.asks[1].min, 1);
    EXPECT_EQ(random.asks[1].max, 3);
    EXPECT_FALSE(random.asks[2].integer);
    EXPECT_EQ(random.asks[2].min, 0.0);
    EXPECT_EQ(random.asks[2].max, 1.0);

    ScriptedRandom expa;
    // Type 3 takes the path with a real factor, whose range is 0.5 to 2.0.
    expa.answers = {3, 1.0, 0.0};
    DrawChestReward({false, 10, 10}, expa);
    ASSERT_EQ(expa.asks.size(), 3u);
    EXPECT_EQ(expa.asks[1].min, 0.5);
    EXPECT_EQ(expa.asks[1].max, 2.0);
}

TEST(ChestDraw, DoubleKeysOnlyAboveThreshold) {
    // The comparison is strict: 0.8 itself gives no double keys, while 0.8000001 does.
    const std::pair<double, bool> cases[] = {{0.0, false}, {0.8, false}, {0.8000001, true}, {1.0, true}};
    for (auto [draw, expected] : cases) {
        ScriptedRandom random;
        random.answers = {0, draw};
        // The default input is enough, because type 0 pays a fixed amount of 1 and needs no base.
        EXPECT_EQ(DrawChestReward({}, random).HasX2Tokens, expected) << draw;
    }
}

TEST(ChestDraw, NothingPaidYetGivesZero) {
    ScriptedRandom random;
    // The highest factor on a base of 0 is still 0. The reward stays a score reward and isn't
    // swapped for another type.
    random.answers = {4, 2.0, 0.0};
    const ChestReward score = DrawChestReward({true, 0, 0}, random);
    EXPECT_EQ(score.RewardType, ChestRewardType::Score);
    EXPECT_EQ(score.RewardNum, 0);
}

TEST(ChestRewardText, DescriptionWithAndWithoutTheKeysBonus) {
    // The brackets show in the result which keys went through translation and which text was added
    // around them.
    const Translate translate = [](std::string_view key) { return "<" + std::string(key) + ">"; };
    EXPECT_EQ(ChestRewardDescription({ChestRewardType::Hints, 2, false}, translate), "<Reward/Hints_Description>");
    // With the bonus, both descriptions become dashed lines, with a space before the line break.
    // Without it, the text stands alone with no dash.
    EXPECT_EQ(ChestRewardDescription({ChestRewardType::x2Score, 1, true}, translate),
              "- <Reward/x2Score_Description> \n- <Reward/x2Tokens_Description>");
    EXPECT_STREQ(ChestRewardDescriptionKey(ChestRewardType::x2Expa), "Reward/x2Expa_Description");
    EXPECT_STREQ(ChestRewardDescriptionKey(ChestRewardType::WinAgain), "Reward/WinAgain_Description");
}
