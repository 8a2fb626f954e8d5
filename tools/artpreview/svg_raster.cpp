/*
 * Reads the viewBox of an SVG by a light text scan and turns SVG text into RGBA pixels through
 * SDL_image. The pixel test depends on the format the rasteriser returns, and failures come back
 * as an empty optional, a null surface or false.
 */
#include "svg_raster.h"

#include <SDL_image.h>

#include <charconv>
#include <cstdint>

std::optional<ViewBox> ParseViewBox(std::string_view svgText) {
    const auto svgStart = svgText.find("<svg");
    if (svgStart == std::string_view::npos) return std::nullopt;
    const auto tagEnd = svgText.find('>', svgStart);
    const auto tag = svgText.substr(svgStart, tagEnd - svgStart);
    const auto attr = tag.find("viewBox=\"");
    if (attr == std::string_view::npos) return std::nullopt;
    // 9 is the length of viewBox=" including the opening quote.
    const auto valueStart = attr + 9;
    const auto valueEnd = tag.find('"', valueStart);
    if (valueEnd == std::string_view::npos) return std::nullopt;

    double numbers[4] = {};
    const char* cursor = tag.data() + valueStart;
    const char* end = tag.data() + valueEnd;
    for (double& number : numbers) {
        while (cursor < end && (*cursor == ' ' || *cursor == ',')) ++cursor;
        // from_chars ignores the locale, so the decimal point is read alike everywhere. Too few
        // numbers, or a separator other than a space or comma, end in an error.
        const auto [next, error] = std::from_chars(cursor, end, number);
        if (error != std::errc()) return std::nullopt;
        cursor = next;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return ViewBox{numbers[0], numbers[1], numbers[2], numbers[3]};
}

SurfacePtr RasteriseSvg(const std::string& svgText, int width, int height) {
    // The rasteriser parses in place and may write into the buffer, so hand it a copy.
    std::string buffer = svgText;
    // The stream reads from the buffer without copying it, so the buffer must live until the
    // stream is closed. Empty text gives no stream and so a null result.
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (!stream) return nullptr;
    SurfacePtr surface(IMG_LoadSizedSVG_RW(stream, width, height));
    // The loader leaves the stream open, so it is closed here before the result is tested.
    SDL_RWclose(stream);
    if (!surface) return nullptr;
    // Fixes the byte order as R, G, B, A, which HasVisiblePixels counts on.
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

bool HasVisiblePixels(SDL_Surface* surface) {
    if (!surface || SDL_LockSurface(surface) != 0) return false;
    bool visible = false;
    for (int y = 0; y < surface->h && !visible; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            // Alpha is the fourth byte of a pixel, so the surface must be in RGBA32 format.
            if (row[x * 4 + 3] != 0) {
                visible = true;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return visible;
}
