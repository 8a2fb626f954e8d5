// The user's data folder when none is named: $XDG_DATA_HOME/<organisation>/<application>, and ~/.local/share
// when that variable is unset, empty or relative (all three mean "not set" for XDG).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Runtime.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class UserDataDir : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("HOME", home.c_str(), 1);
    }

    // The folder a started headless runtime keeps its data in.
    fs::path DataDirWith(const std::optional<std::string>& xdgDataHome) {
        if (xdgDataHome)
            setenv("XDG_DATA_HOME", xdgDataHome->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        engine::RuntimeOptions options;
        options.headless = true;
        options.writeLogFile = false;
        options.organisation = "HexfitTest";
        options.application = "DataDir";
        engine::Runtime runtime(options);
        EXPECT_TRUE(runtime.Init());
        return fs::path(runtime.DataDir()).lexically_normal();
    }

    testsupport::TempFolder folder{"hexfit-home"};
    const fs::path home = folder.Path();
};

TEST_F(UserDataDir, FollowsXdgDataHomeOnlyWhenItIsAnAbsolutePath) {
    const fs::path fallback = home / ".local/share/HexfitTest/DataDir/";
    struct Case {
        std::optional<std::string> xdgDataHome;
        fs::path expected;
    };
    for (const Case& c : {Case{std::nullopt, fallback}, Case{"", fallback}, Case{"relative/share", fallback},
                          Case{(home / "xdg").string(), home / "xdg/HexfitTest/DataDir/"}}) {
        SCOPED_TRACE(c.xdgDataHome.value_or("<unset>"));
        EXPECT_EQ(DataDirWith(c.xdgDataHome), c.expected.lexically_normal());
    }
}

}  // namespace
