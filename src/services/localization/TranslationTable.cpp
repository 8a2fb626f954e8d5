/*
 * Parses language lists and tab-separated translation tables, and answers lookups in them. Both
 * parsers refuse oversized text, strip a byte order mark, split into lines and skip blanks and
 * comments, then check each remaining line and turn a bad one into an issue instead of stopping.
 * LoadLanguage stores accepted texts in a map per language and keeps the loading order beside it;
 * ParseLanguageList touches no table and just returns codes.
 */
#include "services/localization/TranslationTable.h"

#include <algorithm>

#include "rules/input/InputLimitRules.h"
#include "rules/save/DictionaryNumberText.h"

namespace services {

namespace {

// Splits text into lines, accepting \n and \r\n; the last line needs no line break.
std::vector<std::string_view> SplitLines(std::string_view text) {
    // The views point into the given text, which must outlive them. Text ending in a line break
    // yields one more, empty line: "a\n" gives "a" and "". Callers skip it as blank, and line
    // numbers stay right.
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

// Left in place, the mark would become part of the first line's term, and a lookup of that term
// would miss.
std::string_view StripBom(std::string_view text) {
    constexpr std::string_view BOM = "\xEF\xBB\xBF";
    if (text.substr(0, BOM.size()) == BOM) text.remove_prefix(BOM.size());
    return text;
}

// An empty line counts as blank too, and so does a line holding just a tab, which is therefore
// skipped silently instead of being reported as an empty term.
bool IsBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Spaces may precede the '#', but a tab may not: in a table such a line is reported as having an
// empty term.
bool IsComment(std::string_view line) {
    const size_t first = line.find_first_not_of(' ');
    return first != std::string_view::npos && line[first] == '#';
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view s) {
    // Each lead byte gives the sequence length and the top bits of the code point; every
    // continuation byte adds six more. C3 A9 starts with cp = 3 and ends as (3 << 6) | 0x29 =
    // 0xE9.
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t length = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the line is invalid; this test also keeps the loop
        // below inside the view.
        if (i + length > s.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The smallest code point that needs this length. C0 AF decodes to 0x2F, below 0x80, so it
        // is refused as overlong.
        const char32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// Two or three lowercase ASCII letters: "de" passes, "DE" and "pt-BR" do not. Start-up locales are
// cut and lowercased to the same form before they are compared.
bool IsLanguageCode(std::string_view code) {
    return code.size() >= 2 && code.size() <= 3 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::string TranslationIssue::ToString() const {
    std::string text = Source;
    if (Line > 0) text += ":" + NumberText::FormatInteger(Line);
    text += ": " + Message;
    return text;
}

std::optional<std::string> TranslationTable::Unescape(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        if (i + 1 >= raw.size()) return std::nullopt;
        // The increment consumes the escaped character, so it isn't examined again: two
        // backslashes followed by n become one backslash and the letter n, not a line break.
        switch (raw[++i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '\\': out += '\\'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

std::vector<TranslationIssue> TranslationTable::LoadLanguage(std::string_view languageCode, std::string_view text,
                                                             std::string_view sourceName) {
    std::vector<TranslationIssue> issues;
    const std::string source(sourceName);
    if (!IsLanguageCode(languageCode)) {
        issues.push_back({source, 0, "bad language code '" + std::string(languageCode) + "'"});
        return issues;
    }
    if (text.size() > MAX_TABLE_BYTES) {
        issues.push_back({source, 0, InputLimitRules::TooLargeMessage("the table", text.size(), MAX_TABLE_BYTES)});
        return issues;
    }

    // The language is registered before its lines are read, so a table without one good line still
    // makes HasLanguage true, with no terms.
    auto found = _languages.find(languageCode);
    if (found == _languages.end()) {
        found = _languages.emplace(std::string(languageCode), Texts{}).first;
        _languageOrder.emplace_back(languageCode);
    }
    Texts& texts = found->second;
    // Kept apart from texts, which may hold terms from an earlier load. Those are overwritten,
    // while a repeat within this text is refused.
    std::map<std::string, int, std::less<>> firstLine;  // for duplicate reports within this text

    const auto lines = SplitLines(StripBom(text));
    for (size_t index = 0; index < lines.size(); ++index) {
        const int lineNumber = static_cast<int>(index) + 1;
        const std::string_view line = lines[index];
        if (IsBlank(line) || IsComment(line)) continue;
        auto report = [&](std::string message) { issues.push_back({source, lineNumber, std::move(message)}); };

        // Comes before the checks whose messages quote the term, so invalid bytes don't end up in
        // a report.
        if (!IsValidUtf8(line)) {
            report("not valid UTF-8");
            continue;
        }
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            report("no tab between term and text");
            continue;
        }
        const std::string_view term = line.substr(0, tab);
        // May be empty: a term followed by a tab and nothing else is stored with an empty text.
        const std::string_view rawText = line.substr(tab + 1);
        if (term.empty()) {
            report("empty term");
            continue;
        }
        // Lookups compare terms exactly, so a stray space would make the entry unreachable under
        // its intended name.
        if (term.front() == ' ' || term.back() == ' ') {
            report("spaces around the term '" + std::string(term) + "'");
            continue;
        }
        // A tab inside a text has to be written as an escape, which keeps the separator
        // unambiguous.
        if (rawText.find('\t') != std::string_view::npos) {
            report("more than one tab in the line of '" + std::string(term) + "'");
            continue;
        }
        auto value = Unescape(rawText);
        if (!value) {
            report("unknown escape in the text of '" + std::string(term) + "' (use \\n, \\t or \\\\)");
            continue;
        }
        if (auto seen = firstLine.find(term); seen != firstLine.end()) {
            report("term '" + std::string(term) + "' repeated (first on line " +
                   NumberText::FormatInteger(seen->second) + "); the first text is kept");
            continue;
        }
        // Recorded once the line has passed each check, so a rejected line does not claim its term
        // and a later good line for it is accepted.
        firstLine.emplace(std::string(term), lineNumber);
        texts.insert_or_assign(std::string(term), std::move(*value));
    }
    return issues;
}

// Issues are appended to the caller's list, which may already hold others; the result keeps the
// order of the lines.
std::vector<std::string> TranslationTable::ParseLanguageList(std::string_view text, std::string_view sourceName,
                                                             std::vector<TranslationIssue>& issues) {
    std::vector<std::string> codes;
    if (text.size() > MAX_TABLE_BYTES) {
        issues.push_back(
            {std::string(sourceName), 0, InputLimitRules::TooLargeMessage("the list", text.size(), MAX_TABLE_BYTES)});
        return codes;
    }
    const auto lines = SplitLines(StripBom(text));
    for (size_t index = 0; index < lines.size(); ++index) {
        std::string_view line = lines[index];
        if (IsBlank(line) || IsComment(line)) continue;
        // The blank check above guarantees a character other than space or tab, so neither search
        // returns npos.
        const size_t first = line.find_first_not_of(" \t");
        const size_t last = line.find_last_not_of(" \t");
        line = line.substr(first, last - first + 1);
        const int lineNumber = static_cast<int>(index) + 1;
        if (!IsLanguageCode(line)) {
            issues.push_back({std::string(sourceName), lineNumber, "bad language code '" + std::string(line) + "'"});
            continue;
        }
        if (std::find(codes.begin(), codes.end(), line) != codes.end()) {
            issues.push_back({std::string(sourceName), lineNumber, "language '" + std::string(line) + "' repeated"});
            continue;
        }
        codes.emplace_back(line);
    }
    return codes;
}

// The view refers to the stored string and stops being valid once a later load replaces that text.
std::optional<std::string_view> TranslationTable::Find(std::string_view languageCode, std::string_view term) const {
    const auto language = _languages.find(languageCode);
    if (language == _languages.end()) return std::nullopt;
    const auto text = language->second.find(term);
    if (text == language->second.end()) return std::nullopt;
    return std::string_view(text->second);
}

bool TranslationTable::HasLanguage(std::string_view languageCode) const {
    return _languages.find(languageCode) != _languages.end();
}

std::vector<std::string> TranslationTable::Terms(std::string_view languageCode) const {
    std::vector<std::string> terms;
    const auto language = _languages.find(languageCode);
    if (language == _languages.end()) return terms;
    terms.reserve(language->second.size());
    for (const auto& [term, text] : language->second) terms.push_back(term);
    return terms;
}

// Zero stands both for an unknown language and for a loaded one without terms; HasLanguage tells
// them apart.
size_t TranslationTable::TermCount(std::string_view languageCode) const {
    const auto language = _languages.find(languageCode);
    return language == _languages.end() ? 0 : language->second.size();
}

}  // namespace services
