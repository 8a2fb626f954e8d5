/*
 * Maps a target's name to its entry function through a table fixed at compile time.
 */
#include <array>
#include <utility>

#include "FuzzEntries.h"

namespace FuzzEntries {

Entry Find(std::string_view target) {
    // The row count is spelled out, so adding a target means raising it too: a ninth row with 8
    // here does not compile.
    static constexpr std::array<std::pair<std::string_view, Entry>, 8> ENTRIES{{
        {"save_text", SaveText},
        {"save_dictionary", SaveDictionary},
        {"level_record", LevelRecord},
        {"remote_configuration", RemoteConfiguration},
        {"catalogue", Catalogue},
        {"translation_table", TranslationTable},
        {"settings", Settings},
        {"ntp_reply", NtpReply},
    }};
    for (const auto& [name, entry] : ENTRIES)
        if (name == target) return entry;
    return nullptr;
}

}  // namespace FuzzEntries
