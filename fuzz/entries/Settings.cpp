/*
 * Looks up three setting names in the same input text, one independent call each, and drops the
 * results; only a crash or escaping exception fails.
 */
#include <string_view>

#include "FuzzEntries.h"
#include "services/platform/PlatformSettings.h"

using namespace services;

namespace FuzzEntries {

int Settings(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* name : {PlatformSettings::NTP_HOST, PlatformSettings::REMOTE_CONFIG_URL, "achiev_finish_world_1"})
        PlatformSettings::FromText(text, name, "settings.json");
    return 0;
}

}  // namespace FuzzEntries
