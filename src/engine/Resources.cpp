/*
 * Finds text files under a root folder by a relative name, trying a few endings and refusing files
 * over a byte limit.
 */
#include "engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

// Checked by name alone: a/../b is refused too, although it would stay under the root.
std::optional<std::string> Resources::PathOf(const std::string& resourcePath) const {
    const std::filesystem::path rel(resourcePath);
    if (rel.is_absolute()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return (std::filesystem::path(_root) / rel).string();
}

std::optional<std::string> Resources::ReadText(const std::string& resourcePath, size_t maxBytes,
                                               std::string* tooLarge) const {
    const auto base = PathOf(resourcePath);
    if (!base) return std::nullopt;
    // The bare name comes first, so a name that already has its ending is taken as it is.
    for (const char* ext : {"", ".asset", ".json", ".txt"}) {
        const std::string path = *base + ext;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        const auto size = std::filesystem::file_size(path, ec);
        // A file that is too large ends the search instead of falling through to the next ending.
        if (!ec && size > maxBytes) {
            if (tooLarge)
                *tooLarge = path + " is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                            " it may have";
            return std::nullopt;
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    return std::nullopt;
}

}  // namespace engine
