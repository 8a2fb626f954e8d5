// Countdown texts: the three forms and their boundaries.
#include <gtest/gtest.h>

#include <climits>

#include "services/time/Misc.h"

using namespace services;

namespace {

struct Case {
    int seconds;
    const char* text;
};

TEST(SecondsToString, FormsAndBoundaries) {
    const Case cases[] = {
        {0, "00"},
        {5, "05"},
        {59, "59"},
        {60, "01:00"},
        {125, "02:05"},
        {3599, "59:59"},
        {3600, "01:00:00"},
        {90061, "25:01:01"},
        {360000, "100:00:00"},
        // Negative values keep the sign on each part, as the remainder does.
        {-5, "-05"},
        {-59, "-59"},
        {-60, "-01:00"},
        {-125, "-02:-05"},
        {-3600, "-01:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Misc::SecondsToString(c.seconds), c.text) << c.seconds;
}

TEST(SecondsToString, ExtremesDoNotOverflow) {
    EXPECT_EQ(Misc::SecondsToString(INT_MAX), "596523:14:07");
    EXPECT_EQ(Misc::SecondsToString(INT_MIN), "-596523:-14:-08");
}

}  // namespace
