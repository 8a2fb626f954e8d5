// Files on disk as a hostile hand leaves them: a FIFO or a folder where a file should be, a stored raster
// that names a pixel format of another size, cut, padded or for another picture.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/RasterCache.h"
#include "engine/RegularFile.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Checks how ReadRegular sorts paths by what lies behind them. The byte limit is inclusive: the
// sample text is 7 bytes, so a limit of 7 reads it and a limit of 6 gives TooLarge.
TEST(RegularFile, OnlyARegularFileIsReadAndNothingElseBlocks) {
    const testsupport::TempFolder temp("hexfit-regular");
    const fs::path folder = temp.Path();
    const std::string text = folder / "text", fifo = folder / "fifo", dir = folder / "dir";
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(text) << "{\"a\":1}";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(dir);
    struct Case {
        std::string path;
        size_t limit;
        file::ReadStatus status;
    };
    const std::vector<Case> cases = {
        {text, 64, file::ReadStatus::Read},
        {text, 7, file::ReadStatus::Read},
        {text, 6, file::ReadStatus::TooLarge},
        {(folder / "none").string(), 64, file::ReadStatus::Missing},
        // A FIFO with no writer: opening it for a blocking read would wait for ever.
        {fifo, 64, file::ReadStatus::NotRegular},
        {dir, 64, file::ReadStatus::NotRegular},
        {"/dev/zero", 64, file::ReadStatus::NotRegular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A blocking open of the FIFO would hang the test here rather than fail an expectation.
        const file::ReadText read = file::ReadRegular(c.path, c.limit);
        EXPECT_EQ(read.status, c.status);
        // On failure the text must be empty, so a caller that ignores the status still gets no
        // partial content.
        EXPECT_EQ(read.text, c.status == file::ReadStatus::Read ? "{\"a\":1}" : "");
        if (c.status != file::ReadStatus::Read) {
            EXPECT_NE(read.error.find(c.path), std::string::npos) << read.error;
        }
    }
}

// Builds a stored raster by hand: five 4-byte header fields, an 8-byte source length, then the
// source and the pixels. Left at its defaults it describes a 6 by 3 picture at 4 bytes a pixel: 28
// + 17 + 72 = 117 bytes.
struct RasterFile {
    std::string source = "<svg>raster</svg>";
    uint32_t magic = 0x52584648, version = 1, format = SDL_PIXELFORMAT_RGBA32;
    int32_t width = 6, height = 3;
    std::string pixels = std::string(6 * 3 * 4, '\x7f');
    // Lets the header claim a length that the source behind it does not have.
    std::optional<uint64_t> sourceSize;  // else the source's
    // The default keeps everything. A cut at 14 ends halfway through width, which takes bytes 12
    // to 15.
    size_t cutTo = std::string::npos;

    std::string Bytes() const {
        std::string bytes;
        // Copies each value's raw bytes in the machine's own order, so the exact integer type of a
        // field decides its place in the file.
        const auto put = [&](const auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
        put(magic), put(version), put(format), put(width), put(height);
        put(sourceSize.value_or(source.size()));
        return (bytes + source + pixels).substr(0, cutTo);
    }
};

// Each round stores a good raster, proves that it loads, then puts a damaged one under the same
// name. The refusal must also delete the file.
TEST(RasterCacheFile, ADamagedFileIsRefusedLoggedAndDeleted) {
    const testsupport::TempFolder temp("hexfit-raster-cache");
    const fs::path folder = temp.Path();
    RasterCache& cache = RasterCache::Instance();
    cache.SetFolder(folder.string());
    struct Case {
        std::string name;
        std::function<void(RasterFile&)> change;
    };
    // Each names a pixel format SDL knows: a surface of it has rows narrower than the file's.
    const std::vector<Case> cases = {
        {"two bytes a pixel", [](RasterFile& f) { f.format = SDL_PIXELFORMAT_RGB565; }},
        {"three bytes a pixel", [](RasterFile& f) { f.format = SDL_PIXELFORMAT_RGB24; }},
        {"one byte a pixel", [](RasterFile& f) { f.format = SDL_PIXELFORMAT_INDEX8; }},
        {"one bit a pixel", [](RasterFile& f) { f.format = SDL_PIXELFORMAT_INDEX1MSB; }},
        {"a planar video format", [](RasterFile& f) { f.format = SDL_PIXELFORMAT_YV12; }},
        {"no format SDL knows", [](RasterFile& f) { f.format = 0x16a6'2004; }},
        {"cut in the pixels", [](RasterFile& f) { f.pixels.resize(f.pixels.size() - 5); }},
        {"cut in the header", [](RasterFile& f) { f.cutTo = 14; }},
        {"pixels past the end", [](RasterFile& f) { f.pixels += "more"; }},
        {"a source length far past the file", [](RasterFile& f) { f.sourceSize = uint64_t{1} << 62; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RasterFile good;
        cache.Store(good.source, *SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 6, 3, 32, SDL_PIXELFORMAT_RGBA32)));
        // Without this check the refusals below could pass merely because nothing had been stored.
        ASSERT_TRUE(cache.Load(good.source, 6, 3)) << "a whole file comes back";
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
        // Finding the file by listing the folder keeps the test independent of how the cache names
        // its files.
        ASSERT_EQ(files.size(), 1u);
        RasterFile bad;
        // One change is made to an otherwise valid file, so a refusal can be traced to it. With
        // RGB565, for example, a row of 6 pixels needs 12 bytes while the file holds 24.
        c.change(bad);
        std::ofstream(files[0], std::ios::binary | std::ios::trunc) << bad.Bytes();

        testsupport::LogWatch quiet;
        EXPECT_FALSE(cache.Load(good.source, 6, 3));
        EXPECT_FALSE(fs::exists(files[0])) << "drawn again from the picture, not read again";
    }
    // The instance is shared and outlives the test, so it must not go on using this temporary
    // folder.
    cache.SetFolder("");
}

TEST(RasterCacheFile, AFifoInPlaceOfAStoredRasterIsRemovedNotWaitedOn) {
    const testsupport::TempFolder temp("hexfit-raster-fifo");
    const fs::path folder = temp.Path();
    RasterCache& cache = RasterCache::Instance();
    cache.SetFolder(folder.string());
    const std::string source = "<svg>fifo</svg>";
    cache.Store(source, *SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32)));
    // The raster just stored is the folder's one entry, and its name is reused for the FIFO so
    // that Load will look there.
    const fs::path stored = fs::directory_iterator(folder)->path();
    fs::remove(stored);
    ASSERT_EQ(::mkfifo(stored.c_str(), 0600), 0);
    testsupport::LogWatch quiet;
    EXPECT_FALSE(cache.Load(source, 2, 2));
    // symlink_status looks at the entry itself, so even a dangling link left under this name would
    // count as present.
    EXPECT_FALSE(fs::exists(fs::symlink_status(stored)));
    cache.SetFolder("");
}

}  // namespace
