#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct SvgFile {
    std::filesystem::path Path;
    std::string Label;  // path relative to the scanned folder, without ".svg"
};

// Every .svg below root, sorted by label so sheets are stable between runs.
std::vector<SvgFile> FindSvgFiles(const std::filesystem::path& root);

std::string ReadTextFile(const std::filesystem::path& path);
