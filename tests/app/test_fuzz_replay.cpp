// Every seed of the fuzz corpora and every input the fuzzers ever broke the game with, through the
// same entries the fuzz targets use, under this build's sanitizers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzEntries.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

// Each name serves three times: as the key for FuzzEntries::Find, as the folder name under
// fuzz/corpus and fuzz/regressions, and as the suffix of the test's name. GoogleTest accepts only
// letters, digits and underscores there, and no duplicates.
const std::vector<std::string> TARGETS = {"save_text",         "save_dictionary",    "level_record",
                                          "remote_configuration", "catalogue",      "translation_table",
                                          "settings",          "ntp_reply",          "raster_cache",
                                          "catalogue_picture", "stored_preferences", "level_editor_file",
                                          "analytics_file"};

std::vector<fs::path> InputsOf(const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code passed in, a folder that is missing or can't be opened gives an empty
    // list instead of an exception, so a target may go without a regressions folder.
    for (const auto& entry : fs::directory_iterator(dir, error))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory order is unspecified; sorting replays the inputs in the same order on every
    // machine.
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzReplay, EverySeedAndRegressionInputRunsClean) {
    engine::Log::SetQuiet(true);
    const FuzzEntries::Entry entry = FuzzEntries::Find(GetParam());
    ASSERT_NE(entry, nullptr);
    const fs::path source(HEXFIT_SOURCE_DIR);
    size_t inputs = 0;
    for (const fs::path& dir :
         {source / "fuzz" / "corpus" / GetParam(), source / "fuzz" / "regressions" / GetParam()}) {
        for (const fs::path& file : InputsOf(dir)) {
            SCOPED_TRACE(file.string());
            std::ifstream in(file, std::ios::binary);
            // The extra parentheses around the first iterator keep this from being parsed as a
            // function declaration. An empty file gives a size of 0.
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
            ++inputs;
        }
    }
    // The count spans both folders, so a wrong source path can't pass by running nothing.
    EXPECT_GT(inputs, 0u) << "every target has a seed corpus";
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(TARGETS),
                         [](const auto& info) { return info.param; });

}  // namespace
