// The browser build's page address: its query names the development aids, nothing else reaches the options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/PageQuery.h"

namespace {

// Page queries are turned into command-line words by ArgumentsFromPageQuery, and those words are
// read by ParseAppOptions. The table test checks the first step alone, comparing both the words
// and the names left out, each in the order of the query. The other two tests put a program name
// in front of the words and run the second step, once with values that are accepted and once with
// one that is refused.
struct QueryCase {
    const char* query;
    std::vector<std::string> arguments;
    std::vector<std::string> ignored;
};

TEST(PageQuery, AidsBecomeOneArgumentEach) {
    // A switch turned off, as in dev-ads=0, lands in neither list: its name is known, so it is not
    // reported as ignored, yet it gives no argument.
    const QueryCase cases[] = {
        {"", {}, {}},
        {"?", {}, {}},
        {"?autoplay=1:1-1:3", {"--autoplay=1:1-1:3"}, {}},
        {"autoplay=1%3A1-1%3A3", {"--autoplay=1:1-1:3"}, {}},  // without '?', percent-encoded
        {"?autoplay", {"--autoplay"}, {}},                     // the whole game
        {"?level=2:5&scene=2", {"--level=2:5", "--scene=2"}, {}},
        {"?daily=2027-03-07&autoplay=daily", {"--daily=2027-03-07", "--autoplay=daily"}, {}},
        {"?tap=AcceptButton,-,CollectButton&seed=7", {"--tap=AcceptButton,-,CollectButton", "--seed=7"}, {}},
        {"?dev-ads&dev-store=1", {"--dev-ads", "--dev-store"}, {}},
        {"?dev-ads=0&dev-store=false", {}, {}},
        // What names no aid stays out: files, sizes and headless drawing mean nothing in a page.
        {"?screenshot=/x.png&data-dir=/tmp&headless&utm_source=mail",
         {},
         {"screenshot", "data-dir", "headless", "utm_source"}},
        {"?level=", {}, {"level"}},
        // A value cannot smuggle in an option of its own.
        {"?level=1:1%20--screenshot%3D/x.png", {"--level=1:1 --screenshot=/x.png"}, {}},
        {"?&&level=1:2&", {"--level=1:2"}, {}},
        {"?scene=%zz", {"--scene=%zz"}, {}},  // a broken escape stays as it is
    };
    for (const QueryCase& c : cases) {
        const app::PageQueryArguments got = app::ArgumentsFromPageQuery(c.query);
        EXPECT_EQ(got.arguments, c.arguments) << c.query;
        EXPECT_EQ(got.ignored, c.ignored) << c.query;
    }
}

TEST(PageQuery, ArgumentsParseAsTheCommandLine) {
    app::PageQueryArguments query =
        app::ArgumentsFromPageQuery("?level=2:5&scene=2&tap=A,B&dev-store&autoplay=1:1-1:3");
    std::vector<std::string> words{"hexfit"};
    // The list must be complete before the loop below takes pointers into its strings, because a
    // vector that grows moves them and leaves the earlier pointers dangling.
    words.insert(words.end(), query.arguments.begin(), query.arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    // Starts at -1 so that the 0 expected below can only have been written by the parser.
    int exitCode = -1;
    const auto options = app::ParseAppOptions(static_cast<int>(argv.size()), argv.data(), exitCode);
    ASSERT_TRUE(options);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(options->level, (std::pair<int, int>{2, 5}));
    EXPECT_EQ(options->scene, 2);
    EXPECT_EQ(options->taps, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(options->devStore);
    EXPECT_EQ(options->autoplay, "1:1-1:3");
    EXPECT_FALSE(options->headless);
}

TEST(PageQuery, ABadValueIsRefusedByTheOptions) {
    app::PageQueryArguments query = app::ArgumentsFromPageQuery("?level=9:99");
    // The query step passes 9:99 through unjudged. at(0) throws if it gave no argument, so the
    // test then fails here instead of reading past the end.
    std::vector<std::string> words{"hexfit", query.arguments.at(0)};
    std::vector<char*> argv{words[0].data(), words[1].data()};
    int exitCode = 0;
    EXPECT_FALSE(app::ParseAppOptions(2, argv.data(), exitCode));
    EXPECT_NE(exitCode, 0);
}

}  // namespace
