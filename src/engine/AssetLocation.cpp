/*
 * Locates the assets by probing fixed places around the executable for a marker file, and traces a
 * build's copied assets back to the source tree through the CMake cache. File checks report
 * through error codes, so a folder that cannot be examined counts as no match instead of throwing.
 */
#include "engine/AssetLocation.h"

#include <SDL.h>

#include <fstream>
#include <string>
#include <system_error>

namespace engine {
namespace {

// A build folder names its source tree in its CMake cache.
std::optional<std::filesystem::path> SourceTreeOfBuild(const std::filesystem::path& buildDir) {
    std::ifstream cache(buildDir / "CMakeCache.txt");
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    // A line ending in "=/work/game" yields /work/game. Without a cache file the stream has
    // already failed and the loop body does not run.
    for (std::string line; std::getline(cache, line);)
        if (line.rfind(key, 0) == 0) return std::filesystem::path(line.substr(key.size()));
    return std::nullopt;
}

}  // namespace

std::vector<std::filesystem::path> AssetsCandidates(const std::filesystem::path& exeDir) {
    return {exeDir / "assets", exeDir / ".." / "assets", exeDir / ".." / ".." / "assets",
            exeDir / ".." / "share" / "hexfit"};
}

std::optional<std::filesystem::path> FindAssetsDir(const std::filesystem::path& exeDir) {
    if (exeDir.empty()) return std::nullopt;
    for (const std::filesystem::path& dir : AssetsCandidates(exeDir)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(dir / ASSETS_MARKER, ec)) {
            const std::filesystem::path clean = std::filesystem::weakly_canonical(dir, ec);
            return ec ? dir.lexically_normal() : clean;
        }
    }
    return std::nullopt;
}

std::filesystem::path ExecutableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    // The path copies the string, so SDL's buffer can be freed before returning.
    std::filesystem::path dir(base);
    SDL_free(base);
    return dir;
}

std::filesystem::path EditableAssetsDir(const std::filesystem::path& assetsDir) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(assetsDir, ec);
    // For /work/build/assets the cache is sought in /work/build; a bare relative "assets" has no
    // parent folder until made absolute.
    if (auto source = SourceTreeOfBuild(absolute.parent_path())) {
        const std::filesystem::path originals = *source / "assets";
        if (std::filesystem::is_directory(originals, ec)) return originals;
    }
    return assetsDir;
}

}  // namespace engine
