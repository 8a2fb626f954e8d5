#include <SDL.h>

#include <cstring>
#include <string_view>

#include "FuzzEntries.h"
#include "FuzzHost.h"
#include "engine/RasterCache.h"

namespace FuzzEntries {

int RasterCacheFile(const uint8_t* data, size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    // Asked at the size the file's own header names, so the checks past it are reached.
    int32_t size2[2] = {1, 1};
    if (file.size() >= 20) std::memcpy(size2, file.data() + 12, sizeof size2);
    const engine::SurfacePtr surface = engine::RasterCache::Decode(file, "<svg/>", size2[0], size2[1]);
    if (!surface) return 0;
    if (surface->format->BytesPerPixel != 4 || surface->pitch < surface->w * 4) Fail("a raster of the wrong layout");
    if (surface->w != size2[0] || surface->h != size2[1]) Fail("a raster of another size");
    // Every row is there to read.
    const auto* last = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(surface->h - 1) * surface->pitch;
    volatile uint8_t sum = 0;
    for (int x = 0; x < surface->w * 4; ++x) sum = sum + last[x];
    return 0;
}

}  // namespace FuzzEntries
