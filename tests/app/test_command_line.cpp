// The command line of the game: self-play ranges, start level and scene, scripted taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AutoPlay.h"

namespace {

// Feeds texts and argument lists to the parsers of the game's options and checks both the values
// they return and the exit code. Ranges go through a table in which refused texts carry empty
// level ids that are not compared. Whole command lines go through Parse, which builds a C-style
// argument array and hands back the parser's result with its exit code. No scene or window is
// opened here.
struct RangeCase {
    const char* text;
    bool valid;
    app::LevelId first, last;
};

TEST(CommandLine, SelfPlayRanges) {
    const RangeCase cases[] = {
        {"", true, {1, 1}, {4, 60}},  // the whole game
        {"1:1-1:20", true, {1, 1}, {1, 20}},
        {"1:60-2:1", true, {1, 60}, {2, 1}},
        {"3:5-3:5", true, {3, 5}, {3, 5}},
        {"1:5-1:4", false, {}, {}},   // backwards
        {"2:1-1:60", false, {}, {}},  // backwards across worlds
        {"0:1-1:2", false, {}, {}},
        {"1:1-5:1", false, {}, {}},
        {"1:0-1:2", false, {}, {}},
        {"1:1-1:61", false, {}, {}},
        {"1:1", false, {}, {}},
        {"1:1-1:2x", false, {}, {}},
        {"a:b-c:d", false, {}, {}},
    };
    for (const RangeCase& c : cases) {
        const auto range = app::ParseAutoPlayRange(c.text);
        ASSERT_EQ(range.has_value(), c.valid) << c.text;
        // A refused text ends its case here: the range is empty and must not be read, and the {}
        // levels in its row are only fillers.
        if (!range) continue;
        EXPECT_EQ(range->first, c.first) << c.text;
        EXPECT_EQ(range->last, c.last) << c.text;
    }
}

TEST(CommandLine, NextLevelCrossesIntoTheNextWorld) {
    EXPECT_EQ(app::NextLevel({1, 59}), (app::LevelId{1, 60}));
    EXPECT_EQ(app::NextLevel({1, 60}), (app::LevelId{2, 1}));
}

// The program name goes in before the pointers are taken, because a later insert could move the
// strings and leave argv dangling. args is a copy owned by this function, so the pointers hold
// only until it returns.
std::optional<app::AppOptions> Parse(std::vector<std::string> args, int& exitCode) {
    args.insert(args.begin(), "hexfit");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return app::ParseAppOptions(static_cast<int>(argv.size()), argv.data(), exitCode);
}

TEST(CommandLine, ScreenshotOptionsOpenASceneAndTapInOrder) {
    int exitCode = -1;
    auto options = Parse({"--headless", "--scene", "2", "--level", "1:5", "--tap", "ToRoomButton,Ok"}, exitCode);
    ASSERT_TRUE(options);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(options->scene, 2);
    EXPECT_EQ(options->level, (std::pair<int, int>{1, 5}));
    EXPECT_EQ(options->taps, (std::vector<std::string>{"ToRoomButton", "Ok"}));
    EXPECT_EQ(options->frames, 120);  // a headless run without self-play stops by itself

    auto daily = Parse({"--headless", "--daily", "2027-03-07"}, exitCode);
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->daily, std::string("2027-03-07"));
    EXPECT_FALSE(daily->level);

    auto autoplay = Parse({"--headless", "--autoplay"}, exitCode);
    ASSERT_TRUE(autoplay);
    EXPECT_EQ(autoplay->autoplay, std::string());
    EXPECT_EQ(autoplay->frames, -1);  // self-play ends the run itself
}

TEST(CommandLine, BadValuesAreRefused) {
    // The first entry spells out its type because bare braces alone can't tell the compiler the
    // element type of the list.
    for (std::vector<std::string> args : {std::vector<std::string>{"--scene", "3"},
                                          {"--level", "5:1"},
                                          {"--level", "1:61"},
                                          {"--size", "10x10"},
                                          {"--level", "1-1"},
                                          {"--daily", "2027-02-30"},
                                          {"--daily", "07-03-2027"}}) {
        // Starts at 0, the success value, so the check below passes only if the parser itself
        // wrote an error code.
        int exitCode = 0;
        EXPECT_FALSE(Parse(args, exitCode)) << args[0] << " " << args[1];
        EXPECT_NE(exitCode, 0) << args[0] << " " << args[1];
    }
}

}  // namespace
