#include "engine/RasterCache.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/Hash.h"
#include <SDL.h>

namespace engine {
namespace {
// Bumped when the rasteriser or the file layout changes, so old files are never read.
constexpr uint32_t FORMAT_VERSION = 1;
constexpr uint32_t MAGIC = 0x52584648;  // "HFXR"

struct Header {
    uint32_t magic, version, format;
    int32_t width, height;
};

}  // namespace

RasterCache& RasterCache::Instance() {
    static RasterCache cache;
    return cache;
}

void RasterCache::SetFolder(std::string folder) {
    _folder = std::move(folder);
    if (_folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    if (ec) {
        _folder.clear();
        return;
    }
    uint64_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ec))
        if (entry.is_regular_file(ec)) total += entry.file_size(ec);
    if (total <= FOLDER_LIMIT_BYTES) return;
    // Simplest bound: start over; the pictures in use come back on the next draws.
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ec))
        std::filesystem::remove(entry.path(), ec);
}

std::string RasterCache::PathOf(std::string_view source, int width, int height) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.raster", static_cast<unsigned long long>(hash::OfText(source)),
                  width, height);
    return (std::filesystem::path(_folder) / name).string();
}

SurfacePtr RasterCache::Load(std::string_view source, int width, int height) const {
    if (_folder.empty()) return nullptr;
    std::ifstream in(PathOf(source, width, height), std::ios::binary);
    if (!in) return nullptr;
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != MAGIC ||
        header.version != FORMAT_VERSION || header.width != width || header.height != height)
        return nullptr;
    // The name's hash could collide: the source itself is stored and compared.
    uint64_t sourceSize = 0;
    if (!in.read(reinterpret_cast<char*>(&sourceSize), sizeof sourceSize) || sourceSize != source.size())
        return nullptr;
    std::string stored(sourceSize, '\0');
    if (!in.read(stored.data(), static_cast<std::streamsize>(sourceSize)) || stored != source) return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, header.format));
    if (!surface) return nullptr;
    for (int y = 0; y < height; ++y)
        if (!in.read(static_cast<char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                     static_cast<std::streamsize>(width) * 4))
            return nullptr;
    return surface;
}

void RasterCache::Store(std::string_view source, const SDL_Surface& surface) const {
    if (_folder.empty() || surface.format->BytesPerPixel != 4) return;
    const std::string path = PathOf(source, surface.w, surface.h);
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return;
        const Header header{MAGIC, FORMAT_VERSION, surface.format->format, surface.w, surface.h};
        const uint64_t sourceSize = source.size();
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(&sourceSize), sizeof sourceSize);
        out.write(source.data(), static_cast<std::streamsize>(source.size()));
        for (int y = 0; y < surface.h; ++y)
            out.write(static_cast<const char*>(surface.pixels) + static_cast<size_t>(y) * surface.pitch,
                      static_cast<std::streamsize>(surface.w) * 4);
        if (!out.flush()) {
            out.close();
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) std::filesystem::remove(temporary, ec);
}

}  // namespace engine
