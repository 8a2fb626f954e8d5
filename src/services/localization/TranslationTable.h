#pragma once
// The translation tables as plain data: one text per language, "Term<TAB>Text" per line.
// Pure: no engine, no files. Bad lines are reported with their source and line number and skipped.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct TranslationIssue {
    std::string Source;  // file name (or whatever the caller named the text)
    int Line = 0;        // 1-based; 0 when the issue is not about one line
    std::string Message;

    // "en.txt:12: no tab between term and text"
    std::string ToString() const;
};

class TranslationTable {
public:
    // A table or list past this size is refused whole (the shipped ones are about 10 KB).
    static constexpr size_t MAX_TABLE_BYTES = 1024 * 1024;

    // Adds (or extends) a language from the text of its table. Returns the problems found;
    // every good line is kept even when others are bad.
    std::vector<TranslationIssue> LoadLanguage(std::string_view languageCode, std::string_view text,
                                               std::string_view sourceName);

    // The language index: one language code per line, in the order the game lists them.
    static std::vector<std::string> ParseLanguageList(std::string_view text, std::string_view sourceName,
                                                      std::vector<TranslationIssue>& issues);

    // The text of a term, or nothing when the language or the term is unknown. An empty text is
    // returned as it is; callers decide what an empty translation means.
    std::optional<std::string_view> Find(std::string_view languageCode, std::string_view term) const;

    bool HasLanguage(std::string_view languageCode) const;
    // Languages in the order they were first loaded.
    const std::vector<std::string>& Languages() const { return _languageOrder; }
    // Every term of one language, sorted.
    std::vector<std::string> Terms(std::string_view languageCode) const;
    size_t TermCount(std::string_view languageCode) const;

    // Turns the escapes of the file format into text: \n line break, \t tab, \\ backslash.
    // Returns nothing for an unknown escape or a lone trailing backslash.
    static std::optional<std::string> Unescape(std::string_view raw);

private:
    using Texts = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, Texts, std::less<>> _languages;
    std::vector<std::string> _languageOrder;
};

}  // namespace services
