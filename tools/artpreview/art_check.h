#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Problems with the art under root (an empty list means it is fit to ship):
// every SVG has a viewBox, loads, is not blank and avoids what the rasteriser ignores;
// every room folder named by rooms/layout.json has its defaults and all item levels,
// each item keeps one viewBox across levels, shaped like its slot.
std::vector<std::string> CheckArt(const std::filesystem::path& root);
