// Settings: the environment wins over the settings file, the file over the default; an empty
// value counts as set.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "services/platform/PlatformSettings.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

using namespace services;

namespace {

namespace fs = std::filesystem;

// Each test gets its own settings folder and starts with the variable unset, so neither the
// machine's environment nor an earlier test decides a result.
class PlatformSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        ::unsetenv("HEXFIT_NTP_HOST");
    }
    void TearDown() override {
        ::unsetenv("HEXFIT_NTP_HOST");
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before the next Get.
    void WriteFile(const std::string& text) { std::ofstream(_dir / PlatformSettings::SETTINGS_FILE) << text; }
    std::string Get() { return PlatformSettings::Get(PlatformSettings::NTP_HOST, "default.pool", _dir.string()); }

    // Must be declared before _dir, which is initialised from it.
    testsupport::TempFolder _folder{"hexfit-settings"};
    const fs::path _dir = _folder.Path();
};

// Each step adds a stronger source and leaves the weaker ones in place. At the end the file still
// says file.pool, yet the empty variable wins and Get answers an empty text.
TEST_F(PlatformSettingsTest, EnvironmentThenFileThenDefault) {
    EXPECT_EQ(PlatformSettings::EnvironmentName("ntp_host"), "HEXFIT_NTP_HOST");
    EXPECT_EQ(Get(), "default.pool");
    WriteFile(R"({"ntp_host":"file.pool"})");
    EXPECT_EQ(Get(), "file.pool");
    ::setenv("HEXFIT_NTP_HOST", "env.pool", 1);
    EXPECT_EQ(Get(), "env.pool");
    ::setenv("HEXFIT_NTP_HOST", "", 1);
    EXPECT_EQ(Get(), "");
}

TEST_F(PlatformSettingsTest, UnusableFilesAreIgnored) {
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += "[";
    // Well-formed JSON with a usable ntp_host, so its size, just over 70 KB, is the one thing that
    // can rule it out.
    const std::string huge = R"({"ntp_host":"file.pool","pad":")" + std::string(70 * 1024, 'p') + "\"}";
    for (const std::string& text :
         {std::string("not json"), std::string("[\"ntp_host\"]"), std::string(R"({"ntp_host":123})"), deep, huge}) {
        WriteFile(text);
        EXPECT_EQ(Get(), "default.pool") << text.substr(0, 40);
    }
}

TEST_F(PlatformSettingsTest, AHostileFileIsRefusedAtOnceAndLoggedOncePerStartForWhatItIs) {
    const fs::path file = _dir / PlatformSettings::SETTINGS_FILE;
    struct Case {
        std::string name;
        // A function, not a ready file, because all cases share one path and each must be made
        // just before its own run.
        std::function<void()> make;
        std::string logged;
    };
    const std::vector<Case> cases = {
        // A FIFO with no writer held the start in open() for ever.
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "is not a regular file"},
        {"a folder", [&] { fs::create_directories(file); }, "is not a regular file"},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", file); }, "is not a regular file"},
        {"Latin-1 text", [&] { WriteFile("{\"ntp_host\":\"caf\xe9\"}"); }, "is not valid UTF-8"},
        {"a number for a text", [&] { WriteFile(R"({"ntp_host":123})"); }, "is not a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears whatever the last case left, be it a FIFO, folder, link or file; mkfifo and
        // create_symlink fail on a name that is taken. For a link, the link itself goes and not
        // its target.
        fs::remove_all(file);
        c.make();
        engine::Log::OpenFile((_dir / "log.txt").string());  // a start
        testsupport::LogWatch log;
        // Twenty lookups against one expected log line show that the report is made once per start
        // and not once per lookup.
        for (int lookup = 0; lookup < 20; ++lookup) EXPECT_EQ(Get(), "default.pool");
        EXPECT_EQ(log.Count(c.logged), 1u) << log.ErrorText();
        // Together with the count above, this rules out a second error line with other words.
        EXPECT_EQ(log.ErrorLines().size(), 1u) << log.ErrorText();
        engine::Log::CloseFile();
    }
}

}  // namespace
