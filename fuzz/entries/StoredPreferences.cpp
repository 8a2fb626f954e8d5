/*
 * Writes the input as a database image, opens it read-only and reads each listed key through the
 * typed getters. An image that does not open is a normal outcome.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzEntries.h"
#include "engine/Preferences.h"

namespace FuzzEntries {
namespace {
// One folder per process for the database image.
const std::string& ImagePath() {
    static const std::string path = [] {
        const auto folder = std::filesystem::temp_directory_path() / ("hexfit-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return (folder / "prefs.db").string();
    }();
    return path;
}
}  // namespace

int StoredPreferences(const uint8_t* data, size_t size) {
    const std::string& path = ImagePath();
    std::error_code ignored;
    // SQLite's side files go along with the old image: a journal or write-ahead log left behind
    // could be applied to the new one.
    for (const char* side : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(path + side, ignored);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    const auto preferences = engine::Preferences::OpenReadOnly(path);
    if (!preferences) return 0;
    for (const std::string& key : preferences->Keys()) {
        // The getters do not follow the reported type, so each stored value is also read as the
        // types it is not.
        preferences->GetType(key);
        preferences->GetInt(key);
        preferences->GetFloat(key);
        preferences->GetString(key);
    }
    preferences->UnreadableKeys();
    return 0;
}

}  // namespace FuzzEntries
