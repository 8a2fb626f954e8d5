#pragma once

#include "sdl_handles.h"
#include "svg_files.h"

#include <cstdint>
#include <string>
#include <vector>

struct SheetOptions {
    int CellSize = 128;
    int Columns = 8;
    std::uint32_t Background = 0x2a6f97;  // RRGGBB, close to the menu background
    std::string FontPath;                 // labels are skipped when empty or unreadable
};

// One cell per file, picture fitted and centred, label below. Files that fail to load
// get a red cell so they stand out on the sheet.
SurfacePtr BuildContactSheet(const std::vector<SvgFile>& files, const SheetOptions& options);
