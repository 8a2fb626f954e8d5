/*
 * The lowest bit of the first byte picks the parser and the remaining bytes are its text: '1'
 * (0x31) goes to the language list, '0' (0x30) to a table.
 */
#include <string_view>
#include <vector>

#include "FuzzEntries.h"
#include "services/localization/TranslationTable.h"

using namespace services;

namespace FuzzEntries {

int TranslationTable(const uint8_t* data, size_t size) {
    // Guards both the read of data[0] and size - 1, which would wrap around.
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        std::vector<TranslationIssue> issues;
        services::TranslationTable::ParseLanguageList(text, "languages.txt", issues);
        for (const auto& issue : issues) issue.ToString();
        return 0;
    }
    services::TranslationTable table;
    for (const auto& issue : table.LoadLanguage("en", text, "en.txt")) issue.ToString();
    for (const std::string& term : table.Terms("en")) table.Find("en", term);
    services::TranslationTable::Unescape(text);
    return 0;
}

}  // namespace FuzzEntries
