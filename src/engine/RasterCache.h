#pragma once
// Rasters of vector art kept on disk between runs, keyed by the picture's source and the pixel size, so a
// start does not rasterise what the last one already did. Off while no folder is set.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/SdlHandles.h"

namespace engine {

class RasterCache {
public:
    static RasterCache& Instance();
    // An empty folder switches the cache off. A folder grown past its limit is emptied first.
    void SetFolder(std::string folder);
    const std::string& Folder() const { return _folder; }

    // The stored raster of this source at this size, or null.
    SurfacePtr Load(std::string_view source, int width, int height) const;
    // Stores a raster (written whole or not at all).
    void Store(std::string_view source, const SDL_Surface& surface) const;

    static constexpr uint64_t FOLDER_LIMIT_BYTES = 256ull << 20;

private:
    std::string PathOf(std::string_view source, int width, int height) const;
    std::string _folder;
};

}  // namespace engine
