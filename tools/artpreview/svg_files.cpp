/*
 * Finds SVG files below a folder and reads files whole, with an empty result standing for a folder
 * or file that cannot be opened.
 */
#include "svg_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

std::vector<SvgFile> FindSvgFiles(const std::filesystem::path& root) {
    std::vector<SvgFile> files;
    std::error_code error;
    // The error code keeps the walk from throwing; an error ends it and leaves the files found so
    // far.
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
        auto label = std::filesystem::relative(it->path(), root).replace_extension().generic_string();
        files.push_back({it->path(), label});
    }
    std::sort(files.begin(), files.end(), [](const SvgFile& a, const SvgFile& b) { return a.Label < b.Label; });
    return files;
}

std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
