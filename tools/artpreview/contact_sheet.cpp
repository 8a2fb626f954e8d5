/*
 * Draws a list of SVG files as a labelled grid on one surface. BuildContactSheet works out the
 * grid from the file count, then rasterises each file into its own cell and puts the label
 * beneath. A picture that fails costs only its own cell; the result is null only when the sheet
 * itself cannot be created.
 */
#include "contact_sheet.h"

#include "svg_raster.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace {

constexpr int LABEL_HEIGHT = 16;
constexpr int PADDING = 6;

Uint32 MapColour(SDL_Surface* surface, std::uint32_t rgb) {
    // Alpha is fixed at opaque. 0x2a6f97 splits into 42, 111 and 151.
    return SDL_MapRGBA(surface->format, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, 0xff);
}

void DrawLabel(SDL_Surface* sheet, TTF_Font* font, const std::string& text, const SDL_Rect& area) {
    if (!font) return;
    SurfacePtr label(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!label) return;
    // Long labels keep their tail, which is the part that tells files apart.
    SDL_Rect source{std::max(0, label->w - area.w), 0, std::min(label->w, area.w), label->h};
    // With 128-pixel cells the area is 136 wide. A 200-pixel label is cut from x = 64 and fills
    // it; a 100-pixel label is moved 18 pixels right.
    SDL_Rect target{area.x + (area.w - source.w) / 2, area.y, source.w, source.h};
    SDL_BlitSurface(label.get(), &source, sheet, &target);
}

}  // namespace

SurfacePtr BuildContactSheet(const std::vector<SvgFile>& files, const SheetOptions& options) {
    // At least one column even for an empty list, because the row count divides by it. A short
    // list narrows the sheet to its own length.
    const int columns = std::max(1, std::min<int>(options.Columns, static_cast<int>(files.size())));
    // Division rounded up: 10 files in 8 columns give 17 / 8 = 2 rows.
    const int rows = std::max<int>(1, (static_cast<int>(files.size()) + columns - 1) / columns);
    const int cellWidth = options.CellSize + 2 * PADDING;
    const int cellHeight = options.CellSize + 2 * PADDING + LABEL_HEIGHT;

    SurfacePtr sheet(
        SDL_CreateRGBSurfaceWithFormat(0, columns * cellWidth, rows * cellHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet) return nullptr;
    SDL_FillRect(sheet.get(), nullptr, MapColour(sheet.get(), options.Background));

    FontPtr font;
    if (!options.FontPath.empty()) font.reset(TTF_OpenFont(options.FontPath.c_str(), 11));

    for (std::size_t i = 0; i < files.size(); ++i) {
        const int cellX = static_cast<int>(i % columns) * cellWidth;
        const int cellY = static_cast<int>(i / columns) * cellHeight;
        SurfacePtr picture = RasteriseSvg(ReadTextFile(files[i].Path), options.CellSize, options.CellSize);
        if (picture) {
            // Blending lets the sheet colour show through the transparent parts.
            SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
            // The raster keeps its aspect ratio and may be smaller than the cell one way, so the
            // leftover space is halved.
            SDL_Rect target{cellX + PADDING + (options.CellSize - picture->w) / 2,
                            cellY + PADDING + (options.CellSize - picture->h) / 2, picture->w, picture->h};
            SDL_BlitSurface(picture.get(), nullptr, sheet.get(), &target);
        } else {
            SDL_Rect failed{cellX + PADDING, cellY + PADDING, options.CellSize, options.CellSize};
            SDL_FillRect(sheet.get(), &failed, MapColour(sheet.get(), 0xd62828));
        }
        DrawLabel(sheet.get(), font.get(), files[i].Label,
                  SDL_Rect{cellX + 2, cellY + PADDING + options.CellSize + 2, cellWidth - 4, LABEL_HEIGHT});
    }
    return sheet;
}
