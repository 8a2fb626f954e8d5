// The log file stays under its byte budget with one older file beside it, and long values are cut.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

TEST(LogBudget, LongLinesAreCutOnACharacterAndSayHowLongTheyWere) {
    EXPECT_EQ(engine::Log::Shortened("short"), "short");
    const std::string exact(engine::Log::MAX_LINE_CHARS, 'a');
    EXPECT_EQ(engine::Log::Shortened(exact), exact);
    // Two-byte characters straddling the cut: the cut moves back to a whole one.
    std::string wide = "Json: ";
    while (wide.size() < 26'000'000 / 1000) wide += "Ж";
    const std::string cut = engine::Log::Shortened(wide);
    EXPECT_LT(cut.size(), engine::Log::MAX_LINE_CHARS + 64);
    EXPECT_NE(cut.find("(cut; " + std::to_string(wide.size()) + " characters in all)"), std::string::npos);
    const std::string kept = cut.substr(0, cut.find("... (cut"));
    EXPECT_EQ(wide.compare(0, kept.size(), kept), 0);
    EXPECT_NE(static_cast<unsigned char>(wide[kept.size()]) & 0xC0, 0x80) << "no half character";
}

TEST(LogBudget, TheFileIsRotatedOnceItWouldPassTheBudget) {
    std::string pattern = (fs::temp_directory_path() / "hexfit-log-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const std::string path = (dir / "log.txt").string();
    constexpr size_t BUDGET = 64 * 1024;
    // A log already past the budget from an earlier run is moved aside at once.
    std::ofstream(path) << std::string(BUDGET + 10, 'o');
    engine::Log::SetQuiet(true);
    engine::Log::OpenFile(path, BUDGET);
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(fs::file_size(engine::Log::RotatedPath(path)), BUDGET + 10);
    // A planted huge value: each line is cut, and the two files together stay within twice the budget.
    const std::string huge(1'000'000, 'v');
    for (int i = 0; i < 200; ++i) engine::Log::Info("Remote config: " + huge);
    engine::Log::CloseFile();
    EXPECT_LE(fs::file_size(path), BUDGET);
    EXPECT_LE(fs::file_size(engine::Log::RotatedPath(path)), BUDGET);
    EXPECT_GT(fs::file_size(engine::Log::RotatedPath(path)), BUDGET / 2) << "the older half is kept";
    fs::remove_all(dir);
}

}  // namespace
