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

    // The stored raster of this source at this size, or null. A file that is not a whole raster of a
    // 4-byte pixel format at this size is logged and deleted.
    SurfacePtr Load(std::string_view source, int width, int height) const;
    // The raster a cache file's bytes hold for this source and size, or null (with why in `why`).
    static SurfacePtr Decode(std::string_view file, std::string_view source, int width, int height,
                             std::string* why = nullptr);
    // Stores a raster (written whole or not at all).
    void Store(std::string_view source, const SDL_Surface& surface) const;

    static constexpr uint64_t FOLDER_LIMIT_BYTES = 256ull << 20;
    // Pictures are rasterised at most this many pixels a side.
    static constexpr int MAX_SIDE = 4096;

private:
    std::string PathOf(std::string_view source, int width, int height) const;
    std::string _folder;
};

}  // namespace engine
