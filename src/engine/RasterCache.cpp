/*
 * Stores rasterised pictures as files and turns them back into SDL surfaces. Store writes a
 * header, the source text and the pixel rows; Load reads such a file with file::ReadRegular and
 * hands the bytes to Decode, which checks them in that same order before it builds a surface. Both
 * depend on the folder name: while it is empty they do nothing, so SetFolder comes first. Load
 * deletes a file that it finds unusable and returns null, which leaves the name free for a later
 * Store.
 */
#include "engine/RasterCache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/Hash.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"
#include <SDL.h>

namespace engine {
namespace {
// Bumped when the rasteriser or the file layout changes, so old files are never read.
constexpr uint32_t FORMAT_VERSION = 1;
constexpr uint32_t MAGIC = 0x52584648;  // "HFXR"

// Written to the file as it lies in memory, 20 bytes in the machine's own byte order; an 8-byte
// source length, the source and the rows follow it.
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
        // An empty name turns Load and Store into no-ops, so a folder that cannot be made costs
        // only the caching.
        _folder.clear();
        return;
    }
    uint64_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ec))
        if (entry.is_regular_file(ec)) total += entry.file_size(ec);
    // The size is checked here and not in Store, so the folder may pass the limit during a run.
    if (total <= FOLDER_LIMIT_BYTES) return;
    // Simplest bound: start over; the pictures in use come back on the next draws.
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ec))
        std::filesystem::remove(entry.path(), ec);
}

std::string RasterCache::PathOf(std::string_view source, int width, int height) const {
    char name[64];
    // The longest name is 16 hex digits, two numbers of up to 11 characters, two separators and
    // the 7-character ending: 47 and the terminator, which fits in 64.
    std::snprintf(name, sizeof name, "%016llx-%dx%d.raster", static_cast<unsigned long long>(hash::OfText(source)),
                  width, height);
    return (std::filesystem::path(_folder) / name).string();
}

SurfacePtr RasterCache::Decode(std::string_view file, std::string_view source, int width, int height,
                               std::string* why) {
    const auto refuse = [why](const char* reason) {
        if (why) *why = reason;
        return nullptr;
    };
    Header header{};
    if (file.size() < sizeof header) return refuse("cut short");
    std::memcpy(&header, file.data(), sizeof header);
    file.remove_prefix(sizeof header);
    if (header.magic != MAGIC) return refuse("not a raster file");
    // Another layout or another size: not this file's fault, and not read.
    if (header.version != FORMAT_VERSION) return refuse("of another version");
    if (header.width != width || header.height != height) return refuse("of another size");
    // The caller's size is bounded before any arithmetic: at 4096 a side the pixels come to 64
    // MiB, so the products below cannot overflow.
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) return refuse("of an impossible size");
    if (SDL_ISPIXELFORMAT_FOURCC(header.format) || SDL_BYTESPERPIXEL(header.format) != 4)
        return refuse("not of a 4-byte pixel format");
    // The name's hash could collide: the source itself is stored and compared.
    uint64_t sourceSize = 0;
    if (file.size() < sizeof sourceSize) return refuse("cut short");
    std::memcpy(&sourceSize, file.data(), sizeof sourceSize);
    file.remove_prefix(sizeof sourceSize);
    // The length is compared first, and substr stops at the end of the data, so a file cut inside
    // the source fails the comparison instead of being read past its end.
    if (sourceSize != source.size() || file.substr(0, source.size()) != source) return refuse("of another source");
    file.remove_prefix(source.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // Exact, so trailing bytes are refused too: a 2x3 raster must leave 2 * 4 * 3 = 24 bytes here.
    if (file.size() != row * static_cast<size_t>(height)) return refuse("of the wrong length");
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, header.format));
    if (!surface || surface->format->BytesPerPixel != 4 || surface->pitch < 0 ||
        static_cast<size_t>(surface->pitch) < row)
        return refuse("of an unknown pixel format");
    // Rows are packed in the file, while the surface may pad its own, so each row is placed by the
    // pitch.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    file.data() + static_cast<size_t>(y) * row, row);
    return surface;
}

SurfacePtr RasterCache::Load(std::string_view source, int width, int height) const {
    if (_folder.empty()) return nullptr;
    const std::string path = PathOf(source, width, height);
    // Longer than a raster of this size can be: not read at all.
    const size_t longest = sizeof(Header) + sizeof(uint64_t) + source.size() +
                           static_cast<size_t>(std::clamp(width, 0, MAX_SIDE)) * std::clamp(height, 0, MAX_SIDE) * 4;
    // For a 100x50 picture with a 300-byte source the limit is 20 + 8 + 300 + 20000 = 20328 bytes.
    const file::ReadText read = file::ReadRegular(path, longest);
    // An ordinary miss, with nothing to log or delete.
    if (read.status == file::ReadStatus::Missing) return nullptr;
    // Holds the read error, if there was one; Decode replaces it when the bytes were read but
    // refused.
    std::string why = read.error;
    if (read.status == file::ReadStatus::Read)
        if (SurfacePtr surface = Decode(read.text, source, width, height, &why)) return surface;
    // Drawn from the picture instead, and stored again whole.
    Log::Warning("Deleted the stored raster " + path + ": " + why);
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return nullptr;
}

void RasterCache::Store(std::string_view source, const SDL_Surface& surface) const {
    if (_folder.empty() || surface.format->BytesPerPixel != 4) return;
    const std::string path = PathOf(source, surface.w, surface.h);
    // Written beside the final name and renamed at the end, so Load does not meet a half-written
    // file under that name.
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
        // A failed write above leaves the stream in its failed state, so this one test covers them
        // all.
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
