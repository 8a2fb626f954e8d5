// The log file stays under its byte budget with one older file beside it, and long values are cut.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Shortened returns text up to and including MAX_LINE_CHARS unchanged. Longer text keeps a prefix,
// followed by a note of the full length.
TEST(LogBudget, LongLinesAreCutOnACharacterAndSayHowLongTheyWere) {
    EXPECT_EQ(engine::Log::Shortened("short"), "short");
    const std::string exact(engine::Log::MAX_LINE_CHARS, 'a');
    EXPECT_EQ(engine::Log::Shortened(exact), exact);
    // Two-byte characters straddling the cut: the cut moves back to a whole one.
    std::string wide = "Json: ";
    while (wide.size() < 26'000'000 / 1000) wide += "Ж";
    const std::string cut = engine::Log::Shortened(wide);
    // The allowance of 64 covers the note, which takes 34 bytes here, dots included.
    EXPECT_LT(cut.size(), engine::Log::MAX_LINE_CHARS + 64);
    // The length in the note is in bytes: 6 for the prefix plus 12,997 letters of two bytes each
    // make 26,000.
    EXPECT_NE(cut.find("(cut; " + std::to_string(wide.size()) + " characters in all)"), std::string::npos);
    const std::string kept = cut.substr(0, cut.find("... (cut"));
    EXPECT_EQ(wide.compare(0, kept.size(), kept), 0);
    // UTF-8 continuation bytes have 10 as their top bits. Ж is D0 96, so a cut between its halves
    // would leave 96 as the first dropped byte, and 96 & C0 is 80.
    EXPECT_NE(static_cast<unsigned char>(wide[kept.size()]) & 0xC0, 0x80) << "no half character";
}

TEST(LogBudget, ControlCharactersNeitherCutNorForgeALine) {
    struct Case {
        // The expected text leaves out the level prefix, which the final comparison adds.
        std::string message, written;
    };
    // The first message is given an explicit length of 35 because a plain literal would end at its
    // NUL. The second would put a believable error entry on a line of its own if its newline were
    // written raw.
    const std::vector<Case> cases = {
        {std::string("settings.json holds a NUL\0 and more", 35), "settings.json holds a NUL\\x00 and more"},
        {"value\n[error] forged line", "value\\x0a[error] forged line"},
        {"tab\tstays, \x1b[31m escapes do not", "tab\tstays, \\x1b[31m escapes do not"},
        {"Ж and other UTF-8 stay", "Ж and other UTF-8 stay"},
    };
    const testsupport::TempFolder folder("hexfit-log");
    const std::string path = (folder / "log.txt").string();
    engine::Log::SetQuiet(true);
    engine::Log::OpenFile(path);
    for (const Case& c : cases) engine::Log::Warning(c.message);
    engine::Log::CloseFile();
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // A newline let through would give more lines than messages. The count also has to hold before
    // lines is indexed below.
    ASSERT_EQ(lines.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(lines[i], "[warning] " + cases[i].written);
}

// ErrorOnce remembers messages by their text, and OpenFile starts that memory afresh.
TEST(LogBudget, AnErrorMetAtEveryLookupIsWrittenOncePerStart) {
    const testsupport::TempFolder folder("hexfit-log");
    const std::string path = (folder / "log.txt").string();
    engine::Log::SetQuiet(true);
    const auto errorsWritten = [&] {
        std::ifstream in(path);
        size_t count = 0;
        // The phrase occurs in both messages, so the count covers either of them.
        for (std::string line; std::getline(in, line);) count += line.find("settings.json is broken") != std::string::npos;
        return count;
    };
    engine::Log::OpenFile(path);
    for (int i = 0; i < 20; ++i) engine::Log::ErrorOnce("settings.json is broken");
    engine::Log::ErrorOnce("settings.json is broken in another way");
    // Twenty equal calls give one line and the different text a second. The log is still open
    // here, so its lines must reach the file without waiting for CloseFile.
    EXPECT_EQ(errorsWritten(), 2u);
    engine::Log::OpenFile(path);  // the next start
    engine::Log::ErrorOnce("settings.json is broken");
    engine::Log::CloseFile();
    // Reopening kept the two earlier lines and allowed the same error once more.
    EXPECT_EQ(errorsWritten(), 3u);
}

TEST(LogBudget, TheFileIsRotatedOnceItWouldPassTheBudget) {
    const testsupport::TempFolder folder("hexfit-log");
    const fs::path dir = folder.Path();
    const std::string path = (dir / "log.txt").string();
    constexpr size_t BUDGET = 64 * 1024;
    // A log already past the budget from an earlier run is moved aside at once.
    std::ofstream(path) << std::string(BUDGET + 10, 'o');
    engine::Log::SetQuiet(true);
    engine::Log::OpenFile(path, BUDGET);
    // The old log is 65,546 bytes, 10 over the budget. It is moved whole, without trimming, and
    // the new file starts empty.
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(fs::file_size(engine::Log::RotatedPath(path)), BUDGET + 10);
    // A planted huge value: each line is cut, and the two files together stay within twice the budget.
    const std::string huge(1'000'000, 'v');
    for (int i = 0; i < 200; ++i) engine::Log::Info("Remote config: " + huge);
    engine::Log::CloseFile();
    EXPECT_LE(fs::file_size(path), BUDGET);
    // The oversized file moved aside at the start must be gone by now, replaced by a later
    // rotation.
    EXPECT_LE(fs::file_size(engine::Log::RotatedPath(path)), BUDGET);
    // A file is moved aside only when the next line would not fit, and a cut line is far shorter
    // than half the budget, so the older file must be more than half full.
    EXPECT_GT(fs::file_size(engine::Log::RotatedPath(path)), BUDGET / 2) << "the older half is kept";
}

}  // namespace
