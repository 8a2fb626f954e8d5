#include "services/ourgames/OurGamesCachePath.h"

#include <algorithm>
#include <system_error>

namespace services {

namespace OurGamesCachePath {
namespace {
namespace fs = std::filesystem;

// The folder contains path (both absolute, normalised): the path starts with every part of the folder and
// has at least one part more.
bool IsInside(const fs::path& folder, const fs::path& path) {
    auto f = folder.begin(), p = path.begin();
    for (; f != folder.end(); ++f, ++p) {
        if (f->empty()) continue;  // a trailing separator
        if (p == path.end() || *f != *p) return false;
    }
    for (; p != path.end(); ++p)
        if (!p->empty()) return true;
    return false;
}
}  // namespace

std::optional<fs::path> PicturePath(const fs::path& folder, const std::string& imagePath) {
    if (imagePath.empty() || imagePath.find('\0') != std::string::npos) return std::nullopt;
    // Windows separators would split differently there; a catalogue path uses '/'.
    if (imagePath.find('\\') != std::string::npos) return std::nullopt;
    const fs::path relative(imagePath);
    if (relative.is_absolute() || relative.has_root_path()) return std::nullopt;
    for (const fs::path& part : relative)
        if (part == "..") return std::nullopt;

    std::error_code error;
    const fs::path base = fs::weakly_canonical(fs::absolute(folder, error), error);
    if (error) return std::nullopt;
    const fs::path candidate = (base / relative).lexically_normal();
    if (!IsInside(base, candidate)) return std::nullopt;
    // A link inside the folder must not lead out of it either.
    const fs::path resolved = fs::weakly_canonical(candidate, error);
    if (error || !IsInside(base, resolved)) return std::nullopt;
    return candidate;
}

}  // namespace OurGamesCachePath

}  // namespace services
