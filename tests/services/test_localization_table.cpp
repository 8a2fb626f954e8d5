// Translation table format: good lines load, bad lines are reported with file and line and skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/Resources.h"
#include "services/localization/LocalizationAssets.h"
#include "services/localization/TranslationTable.h"
#include "support/TempFolder.h"

using namespace services;

namespace {

// Feeds translation tables and language lists to the loader and checks both what can be looked up
// afterwards and which problems come back. TranslationTable is tested on strings held in memory,
// LocalizationAssets on files written under a temporary root and read through engine::Resources,
// and the startup choice on plain lists of locale names. Problems are returned as issues with a
// source, a line where there is one and a message, so a bad line never has to stop a load. The
// load must come before any lookup, as the lookups answer from what it stored.
TEST(TranslationTable, LoadsTermsWithEscapesCommentsAndWindowsLineEnds) {
    TranslationTable table;
    // The first three bytes are a UTF-8 byte order mark; left in place, they would keep '#' from
    // being the first character and the comment would be read as a term line. In the Room/Info
    // line the C++ literal puts a backslash and an 'n' into the text, and the loader turns these
    // into a real line break.
    const std::string text =
        "\xEF\xBB\xBF# a comment\r\n"
        "\r\n"
        "Menu/Success\tDone!\r\n"
        "Menu/You reward:\tYou got:\r\n"
        "Room/Info\tLine one\\nLine two \\\\ {0}\r\n"
        "Empty/Term\t\n"
        "Last/Line\tno line break at the end";
    const auto issues = table.LoadLanguage("en", text, "en.txt");
    EXPECT_TRUE(issues.empty()) << issues.front().ToString();
    EXPECT_EQ(table.Find("en", "Menu/Success"), "Done!");
    EXPECT_EQ(table.Find("en", "Menu/You reward:"), "You got:");
    EXPECT_EQ(table.Find("en", "Room/Info"), "Line one\nLine two \\ {0}");
    EXPECT_EQ(table.Find("en", "Empty/Term"), "");
    EXPECT_EQ(table.Find("en", "Last/Line"), "no line break at the end");
    // A term with nothing after its tab still counts and is found, so five terms remain once the
    // comment and the blank line are skipped.
    EXPECT_EQ(table.TermCount("en"), 5u);
}

TEST(TranslationTable, ReportsEachMalformedLineAndKeepsTheGoodOnes) {
    struct Case {
        std::string line;
        std::string messagePart;
    };
    const std::vector<Case> cases = {
        {"Menu/NoTab just text", "no tab"},
        {"\tText without a term", "empty term"},
        {" Menu/Spaced\tText", "spaces around the term"},
        {"Menu/Extra\tText\tSecond column", "more than one tab"},
        {"Menu/Escape\tBad \\q escape", "unknown escape"},
        {"Menu/Trailing\tEnds in a backslash\\", "unknown escape"},
        {"Menu/Bytes\tBroken \xC3 UTF-8", "not valid UTF-8"},
        {"Menu/Good\tSecond text for a repeated term", "repeated (first on line 1)"},
    };
    for (const auto& c : cases) {
        TranslationTable table;
        const std::string text = "Menu/Good\tGood text\n" + c.line + "\nMenu/After\tAfter\n";
        const auto issues = table.LoadLanguage("de", text, "de.txt");
        // A fatal assertion, because the checks after it read issues[0].
        ASSERT_EQ(issues.size(), 1u) << c.line;
        EXPECT_EQ(issues[0].Source, "de.txt");
        EXPECT_EQ(issues[0].Line, 2) << c.line;
        EXPECT_NE(issues[0].Message.find(c.messagePart), std::string::npos) << issues[0].ToString();
        // rfind with start position 0 can match at the beginning and nowhere else, so this tests
        // the prefix.
        EXPECT_EQ(issues[0].ToString().rfind("de.txt:2: ", 0), 0u) << issues[0].ToString();
        EXPECT_EQ(table.Find("de", "Menu/Good"), "Good text") << c.line;
        EXPECT_EQ(table.Find("de", "Menu/After"), "After") << c.line;
        EXPECT_EQ(table.TermCount("de"), 2u) << c.line;
    }
}

TEST(TranslationTable, ATablePastTheSizeLimitIsRefusedWhole) {
    // Starts at 20 bytes, so the first padding term is Menu/Pad20. As the text grows with every
    // pass, no term repeats, and the size is left as the one thing to complain about.
    std::string text = "Menu/Good\tGood text\n";
    while (text.size() <= TranslationTable::MAX_TABLE_BYTES) text += "Menu/Pad" + std::to_string(text.size()) + "\tx\n";
    TranslationTable table;
    const auto issues = table.LoadLanguage("de", text, "de.txt");
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_NE(issues[0].Message.find("more than the 1048576 it may have"), std::string::npos) << issues[0].ToString();
    // Even the first line, well inside the limit, is not kept: the size is judged for the whole
    // text.
    EXPECT_FALSE(table.Find("de", "Menu/Good"));
    std::vector<TranslationIssue> listIssues;
    // One byte past the limit is enough for the language list too; its issues arrive through the
    // last argument instead of the return value.
    EXPECT_TRUE(TranslationTable::ParseLanguageList(std::string(TranslationTable::MAX_TABLE_BYTES + 1, 'x'),
                                                    "languages.txt", listIssues)
                    .empty());
    EXPECT_EQ(listIssues.size(), 1u);
}

TEST(TranslationTable, UnknownLanguageOrTermFindsNothing) {
    TranslationTable table;
    table.LoadLanguage("en", "Menu/hint\thint\n", "en.txt");
    EXPECT_FALSE(table.Find("fr", "Menu/hint"));
    EXPECT_FALSE(table.Find("en", "Menu/Hint"));  // terms are case-sensitive
    EXPECT_FALSE(table.HasLanguage("fr"));

    // The code is refused before it becomes a language, so the table loaded earlier stays as the
    // single entry.
    const auto issues = table.LoadLanguage("EN-us", "Menu/hint\thint\n", "bad.txt");
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_NE(issues[0].Message.find("bad language code"), std::string::npos);
    EXPECT_EQ(table.Languages(), std::vector<std::string>{"en"});
}

TEST(TranslationTable, LanguageListKeepsOrderAndReportsBadCodes) {
    std::vector<TranslationIssue> issues;
    const auto codes =
        TranslationTable::ParseLanguageList("# languages\nen\n ru \nde\nDeutsch\nde\n\nzh\n", "languages.txt", issues);
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "ru", "de", "zh"}));
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].Line, 5);
    EXPECT_EQ(issues[1].Line, 6);
    EXPECT_NE(issues[1].Message.find("repeated"), std::string::npos);
}

// Gives each test its own root with a localization folder. _folder must stay declared before
// _root, because members are initialized in that order and _root reads the path from it.
class LocalizationFolder : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(_root / "localization"); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test calls Load. Binary mode keeps line ends as written.
        std::ofstream(_root / "localization" / name, std::ios::binary) << text;
    }
    testsupport::TempFolder _folder{"hexfit-l10n"};
    const std::filesystem::path _root = _folder.Path();
};

TEST_F(LocalizationFolder, MissingTableIsReportedAndTheOthersStillLoad) {
    Write("languages.txt", "en\nru\nde\n");
    Write("en.txt", "Menu/hint\thint\n");
    Write("de.txt", "Menu/hint\tTipp\nbroken line\n");
    LocalizationAssets assets;
    const auto issues = assets.Load(engine::Resources(_root.string()));
    // Issues follow the order of the language list: ru comes second and has no file, de comes
    // third and has a bad second line.
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].ToString(), "localization/ru.txt: table of language 'ru' not found");
    EXPECT_EQ(issues[1].ToString(), "localization/de.txt:2: no tab between term and text");
    // A listed language without a table is left out, and choosing it fails; de stays usable in
    // spite of its bad line.
    EXPECT_EQ(assets.Languages(), (std::vector<std::string>{"en", "de"}));
    EXPECT_FALSE(assets.SetCurrentLanguage("ru"));
    EXPECT_TRUE(assets.SetCurrentLanguage("de"));
    EXPECT_EQ(assets.Translate("Menu/hint"), "Tipp");
}

// The list decides what is read: en.txt is there, but without languages.txt it is not picked up.
TEST_F(LocalizationFolder, MissingLanguageListLoadsNothing) {
    Write("en.txt", "Menu/hint\thint\n");
    LocalizationAssets assets;
    const auto issues = assets.Load(engine::Resources(_root.string()));
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].ToString(), "localization/languages.txt: language list not found");
    EXPECT_TRUE(assets.Languages().empty());
    EXPECT_FALSE(assets.Translate("Menu/hint"));
}

// Locales are tried in order of preference, by their language part and without regard to case.
// With fr_FR, it_IT, de_DE there is no fr table, so it_IT gives "it" and de_DE is not reached.
TEST(LocalizationStartup, PicksTheFirstPreferredLocaleWithATableElseEnglish) {
    const std::vector<std::string> six = {"en", "ru", "de", "es", "it", "zh"};
    struct Case {
        std::vector<std::string> locales;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{}, "en"},
        {{"de_DE"}, "de"},
        {{"ru"}, "ru"},
        {{"fr_FR", "it_IT", "de_DE"}, "it"},
        {{"pt-BR", "es-419"}, "es"},
        {{"zh_TW"}, "zh"},
        {{"zh-Hans-CN"}, "zh"},
        {{"DE_at"}, "de"},
        {{"en_US.UTF-8", "ru_RU"}, "en"},
        {{"C"}, "en"},
        {{"POSIX", "sr@latin"}, "en"},
        {{""}, "en"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& l : c.locales) shown += l + " ";
        EXPECT_EQ(LocalizationAssets::ChooseStartupLanguage(c.locales, six), c.expected) << shown;
    }
    // Only languages that have a table count.
    EXPECT_EQ(LocalizationAssets::ChooseStartupLanguage({"ru_RU", "de"}, {"en", "de"}), "de");
}

}  // namespace
