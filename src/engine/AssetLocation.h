#pragma once
// Where the game's read-only data (assets) lives, found from the executable's own folder so that a build
// tree, an installed tree and a package all work without baked-in paths.
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// The name of the file that marks a folder as the game's assets (the build and the install write it).
inline constexpr const char* ASSETS_MARKER = "hexfit-assets.txt";

// The folders looked at, in order, for an executable in exeDir:
//   1. <exeDir>/assets              the game in a build tree
//   2. <exeDir>/../assets           tests and benchmarks of a build tree
//   3. <exeDir>/../../assets        tools of a build tree (build/tools/<name>/)
//   4. <exeDir>/../share/hexfit     an installed tree or the package (bin/ beside share/)
std::vector<std::filesystem::path> AssetsCandidates(const std::filesystem::path& exeDir);

// The first candidate holding the marker; none when no folder does.
std::optional<std::filesystem::path> FindAssetsDir(const std::filesystem::path& exeDir);

// The running executable's folder; empty when the platform does not say.
std::filesystem::path ExecutableDir();

// Where the editable originals of the assets are: in a build tree (whose assets are copies) the source
// tree's assets folder, else the assets folder itself.
std::filesystem::path EditableAssetsDir(const std::filesystem::path& assetsDir);

}  // namespace engine
