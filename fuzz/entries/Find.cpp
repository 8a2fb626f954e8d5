/*
 * Maps a target's name to its entry function by a linear scan over a compile-time table, comparing
 * whole names exactly.
 */
#include <array>
#include <utility>

#include "FuzzEntries.h"

namespace FuzzEntries {

Entry Find(std::string_view target) {
    // The size is written out: a fourteenth pair does not compile until it is raised, and a size
    // too large leaves pairs with a null entry.
    static constexpr std::array<std::pair<std::string_view, Entry>, 13> ENTRIES{{
        {"save_text", SaveText},
        {"save_dictionary", SaveDictionary},
        {"level_record", LevelRecord},
        {"remote_configuration", RemoteConfiguration},
        {"catalogue", Catalogue},
        {"translation_table", TranslationTable},
        {"settings", Settings},
        {"ntp_reply", NtpReply},
        {"raster_cache", RasterCacheFile},
        {"catalogue_picture", CataloguePicture},
        {"stored_preferences", StoredPreferences},
        {"level_editor_file", LevelEditorFile},
        {"analytics_file", AnalyticsFile},
    }};
    for (const auto& [name, entry] : ENTRIES)
        if (name == target) return entry;
    return nullptr;
}

}  // namespace FuzzEntries
