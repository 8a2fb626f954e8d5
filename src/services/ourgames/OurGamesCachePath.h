#pragma once
// Where a catalogue picture is cached. The picture path comes from the network, so it must stay a plain
// relative path inside the cache folder: an absolute path, a ".." part, or a path that reaches outside the
// folder (also through a link already there) gives no file at all.
#include <filesystem>
#include <optional>
#include <string>

namespace services::OurGamesCachePath {

std::optional<std::filesystem::path> PicturePath(const std::filesystem::path& folder, const std::string& imagePath);

}  // namespace services::OurGamesCachePath
