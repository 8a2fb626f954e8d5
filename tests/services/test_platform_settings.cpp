// Settings: the environment wins over the settings file, the file over the default; an empty
// value counts as set.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "services/platform/PlatformSettings.h"

namespace {

namespace fs = std::filesystem;

// A test makes its own directory and clears the variable both before and after it runs, so neither
// a value exported in the shell nor one from an earlier test can decide a result.
class PlatformSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        _dir = fs::temp_directory_path() / ("hexfit-settings-" + std::to_string(::getpid()));
        fs::create_directories(_dir);
        ::unsetenv("HEXFIT_NTP_HOST");
    }
    void TearDown() override {
        ::unsetenv("HEXFIT_NTP_HOST");
        fs::remove_all(_dir);
    }
    void WriteFile(const std::string& text) { std::ofstream(_dir / PlatformSettings::SETTINGS_FILE) << text; }
    // The default is the same in every call, so "default.pool" as an answer means that neither the
    // environment nor the file supplied a value.
    std::string Get() { return PlatformSettings::Get(PlatformSettings::NTP_HOST, "default.pool", _dir.string()); }

    fs::path _dir;
};

TEST_F(PlatformSettingsTest, EnvironmentThenFileThenDefault) {
    EXPECT_EQ(PlatformSettings::EnvironmentName("ntp_host"), "HEXFIT_NTP_HOST");
    EXPECT_EQ(Get(), "default.pool");
    WriteFile(R"({"ntp_host":"file.pool"})");
    EXPECT_EQ(Get(), "file.pool");
    ::setenv("HEXFIT_NTP_HOST", "env.pool", 1);
    EXPECT_EQ(Get(), "env.pool");
    ::setenv("HEXFIT_NTP_HOST", "", 1);
    // The file still holds "file.pool" here, so an empty answer shows that the variable was not
    // skipped.
    EXPECT_EQ(Get(), "");
}

TEST_F(PlatformSettingsTest, UnusableFilesAreIgnored) {
    // The texts fail at different depths: no JSON, an array as root, and a number where a string
    // is needed.
    for (const char* text : {"not json", "[\"ntp_host\"]", R"({"ntp_host":123})"}) {
        WriteFile(text);
        EXPECT_EQ(Get(), "default.pool") << text;
    }
}

}  // namespace
