#pragma once
// Pictures of a level for authors: the board with its solution and the tray, as SVG text, and
// its rasterisation to PNG through SDL2_image (no window needed).
#include "rules/level/LevelFormat.h"
#include "rules/level/LevelSolver.h"

#include <string>

namespace levelstool {

struct SvgPicture {
    std::string Text;
    int Width = 0;  // layout units
    int Height = 0;
};

// The board (slots, stones), the solution's pieces on it when one is given, and the tray grid with
// every piece on its tray cell (decoys crossed out).
SvgPicture LevelSvg(const levelformat::ParsedLevel& level, const levelsolver::SolveResult* solution);

// Rasterises at scale x the picture's size and writes a PNG; false with a message on failure.
bool WritePng(const SvgPicture& picture, double scale, const std::string& file, std::string& error);

}  // namespace levelstool
