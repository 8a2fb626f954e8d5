#pragma once

#include "sdl_handles.h"

#include <optional>
#include <string>
#include <string_view>

struct ViewBox {
    double X = 0, Y = 0, Width = 0, Height = 0;
};

// The viewBox attribute of the root <svg> element, if present and positive.
std::optional<ViewBox> ParseViewBox(std::string_view svgText);

// Rasterises SVG text to fit inside width x height, keeping its aspect ratio.
SurfacePtr RasteriseSvg(const std::string& svgText, int width, int height);

// True when at least one pixel is not fully transparent.
bool HasVisiblePixels(SDL_Surface* surface);
