// Catalogue pictures are judged by their header before anything decodes them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/input/PictureHeaderRules.h"
#include "services/ourgames/OurGamesImage.h"

using namespace services;

namespace {

using PictureHeaderRules::PictureType;

// Builds the first 29 bytes of a PNG: 16 fixed bytes, the two sides, then 5 more. There is no
// pixel data, so a check that accepts it has judged the header alone.
std::string Png(uint32_t width, uint32_t height) {
    // The length is passed because the text contains zero bytes; without it the string would end
    // at the first one.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Each side is written as four bytes, highest first: 300 is 0x12C and becomes 00 00 01 2C.
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

// Like Png, but the sides take two bytes each and height comes before width. Jpeg(640, 480)
// therefore appends 01 E0 for 480, then 02 80 for 640.
std::string Jpeg(uint16_t width, uint16_t height) {
    std::string bytes("\xFF\xD8\xFF\xE0\x00\x04xx\xFF\xC0\x00\x11\x08", 13);
    for (uint16_t v : {height, width}) {
        bytes += static_cast<char>(v >> 8);
        bytes += static_cast<char>(v & 0xFF);
    }
    return bytes + std::string(10, '\0');
}

// The attributes land in the root's start tag. The child rect has a width and height of its own,
// so Svg("") also shows that a child's size does not stand in for a missing root size.
std::string Svg(const std::string& attributes) {
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes +
           "><rect width=\"1\" height=\"1\"/></svg>";
}

TEST(PictureHeader, TypeAndDeclaredSizeDecideBeforeDecoding) {
    struct Case {
        std::string name;
        std::string bytes;
        bool accepted;
        // Compared for accepted cases only, so refused ones leave them at 0.
        int64_t width = 0, height = 0;
    };
    // The limit of 2048 is inclusive and holds for each side alone: 2048 x 2048 passes, 4096 x 10
    // does not. Cutting a PNG to 20 bytes keeps the 16 fixed bytes and the width but loses the
    // height. For an SVG, a plain width and height win over the view box, so 10 x 10 with a 30000
    // view box passes, while a width of 100% with the same box is refused.
    const std::vector<Case> cases = {
        {"small png", Png(300, 200), true, 300, 200},
        {"png at the limit", Png(2048, 2048), true, 2048, 2048},
        {"png of 16000 x 16000", Png(16000, 16000), false},
        {"png wider than the limit", Png(4096, 10), false},
        {"png without pixels", Png(0, 10), false},
        {"png cut short", Png(10, 10).substr(0, 20), false},
        {"jpeg", Jpeg(640, 480), true, 640, 480},
        {"jpeg bomb", Jpeg(60000, 60000), false},
        // GIFs are refused whatever they declare: the system decoder is not safe on hostile ones.
        {"gif", std::string("GIF89a\x40\x01\xC8\x00", 10), false},
        {"gif with its first frame", std::string("GIF89a\x40\x01\xC8\x00\0\0\0,\0\0\0\0\x40\x01\xC8\x00\0", 23), false},
        {"gif frame larger than its screen",
         std::string("GIF89a\x10\0\x10\0\x80\0\0\xff\xff\xff\0\0\0!\xf9\x04\x01\0\0\0\0,\0\0\0\0\xff\xff\x10\0\0", 37),
         false},
        {"svg with width and height", Svg(R"(width="120" height="80")"), true, 120, 80},
        {"svg by its view box", Svg(R"(viewBox="0 0 64 48")"), true, 64, 48},
        {"svg of 30000 x 30000", Svg(R"(width="30000" height="30000")"), false},
        {"svg drawn smaller than its view box", Svg(R"(width="10" height="10" viewBox="0 0 30000 30000")"), true, 10,
         10},
        {"svg sized by a view box bomb", Svg(R"(width="100%" viewBox="0 0 30000 30000")"), false},
        {"svg in inches", Svg(R"(width="100in" height="1in")"), false},
        {"svg with no size", Svg(""), false},
        {"svg of no height", Svg(R"(width="10" height="0")"), false},
        {"svg with a flat view box", Svg(R"(viewBox="0 3 2 0")"), false},
        {"stroke-width is no width", Svg(R"(stroke-width="5" viewBox="0 0 5 5")"), true, 5, 5},
        // The size of the root element, not of an <svg> the parser never takes for it.
        {"svg size in a comment before the root",
         R"(<!-- <svg width="16" height="16"> --><svg width="20000" height="20000"></svg>)", false},
        {"svg size in a quoted value of the root",
         R"(<svg data-x='<svg width="16" height="16">' width="20000" height="20000"></svg>)", false},
        {"svg size named inside another value", R"(<svg class=" width='16' height='16'" viewBox="0 0 9000 9000">)",
         false},
        {"svg after a doctype and a comment", R"(<!DOCTYPE svg><!-- a -> b --><svg width="12" height="9"/>)", true,
         12, 9},
        {"svg root in a comment only", R"(<html><!-- <svg width="16" height="16"> --></html>)", false},
        {"text", "hello", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto checked = PictureHeaderRules::Check(c.bytes);
        // Has to be an ASSERT, as the lines below read through Header, which is empty after a
        // refusal.
        ASSERT_EQ(checked.Header.has_value(), c.accepted) << checked.Error;
        if (c.accepted) {
            EXPECT_EQ(checked.Header->Width, c.width);
            EXPECT_EQ(checked.Header->Height, c.height);
        } else {
            // A refusal must carry a reason, since callers put it in front of people.
            EXPECT_FALSE(checked.Error.empty());
        }
    }
}

// The third and fourth view box numbers give the size, here 1.2e85 by 3. No 64-bit integer holds
// 1.2e85, so the message must print the side as the floating-point number it was read as.
TEST(PictureHeader, ASideBeyondAnyIntegerIsRefusedInWords) {
    const auto checked = PictureHeaderRules::Check(Svg(R"(viewBox="0 0 1.2e85 3")"));
    ASSERT_FALSE(checked.Header);
    EXPECT_NE(checked.Error.find("1.2e+85x3"), std::string::npos) << checked.Error;
}

// Counts the largest block SDL is asked for, passing every call on to SDL's own functions.
class LargestSdlAllocation {
public:
    // The order matters: SDL's own functions are saved first, and s_self is set before the hooks
    // go in, because every hook goes through it. Free is handed back unchanged as it has no size
    // to note.
    LargestSdlAllocation() {
        SDL_GetMemoryFunctions(&_malloc, &_calloc, &_realloc, &_free);
        s_self = this;
        SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, _free);
    }
    // The reverse order: the hooks come out before s_self is cleared, or an SDL allocation in
    // between would go through a null pointer.
    ~LargestSdlAllocation() {
        SDL_SetMemoryFunctions(_malloc, _calloc, _realloc, _free);
        s_self = nullptr;
    }
    size_t Largest() const { return _largest; }

private:
    static void Note(size_t size) { s_self->_largest = std::max(s_self->_largest, size); }
    // The size is noted before the call is passed on, so a request that SDL's allocator turns down
    // still counts.
    static void* Malloc(size_t size) { return Note(size), s_self->_malloc(size); }
    static void* Calloc(size_t count, size_t size) { return Note(count * size), s_self->_calloc(count, size); }
    static void* Realloc(void* at, size_t size) { return Note(size), s_self->_realloc(at, size); }
    // SDL's hooks are plain functions without a user pointer, so they find the counter here. Only
    // one instance may exist at a time.
    static inline LargestSdlAllocation* s_self = nullptr;
    SDL_malloc_func _malloc;
    SDL_calloc_func _calloc;
    SDL_realloc_func _realloc;
    SDL_free_func _free;
    // The largest single request in bytes, not a running total.
    size_t _largest = 0;
};

TEST(PictureHeader, AnSvgIsNeverRasterisedLargerThanItsCheckedSize) {
    // The root declares 16 × 16; a nested <svg> makes the parser take the picture as 20000 × 20000.
    const std::string hidden = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
                               R"(<svg width="20000" height="20000"/><rect width="16" height="16" fill="#f00"/></svg>)";
    std::string refused;
    // Must stand before Decode so that its allocations are seen.
    LargestSdlAllocation memory;
    const auto picture = OurGamesImage::Decode(hidden, &refused);
    // Both outcomes are fine, a refusal or a picture of at most 16 a side; what counts is the
    // memory asked for on the way.
    if (picture) {
        EXPECT_LE(picture->w, 16);
        EXPECT_LE(picture->h, 16);
    }
    // The bound is 16,777,216 bytes, a full 2048 x 2048 picture at four bytes a pixel.
    EXPECT_LT(memory.Largest(), 2048u * 2048 * 4) << "a 20000 x 20000 raster is 1.6 GB";
}

TEST(PictureHeader, DecodeRefusesABombAndTakesARealPicture) {
    // The 122-byte SVG that asked for 30000 × 30000 pixels.
    const std::string bomb =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000"><rect width="1" height="1"/></svg>)";
    std::string refused;
    EXPECT_EQ(OurGamesImage::Decode(bomb, &refused), nullptr);
    EXPECT_NE(refused.find("30000x30000"), std::string::npos) << refused;

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_RGBA32);
    std::vector<char> buffer(4096);
    // The stream writes into fixed memory and cannot grow; 4096 bytes is ample for 8 x 6 pixels,
    // 192 bytes raw.
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 keeps the stream open after saving, so its position can still be read.
    ASSERT_EQ(IMG_SavePNG_RW(surface, rw, 0), 0);
    // The position after saving is the length of the PNG. It must be read before the stream is
    // closed.
    const auto size = static_cast<size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    // Drops the reason left by the bomb, which would otherwise show up in a failure message below.
    refused.clear();
    // Passes the written bytes alone, without the unused zeros at the end of the buffer.
    const auto picture = OurGamesImage::Decode(std::string(buffer.data(), size), &refused);
    ASSERT_NE(picture, nullptr) << refused;
    EXPECT_EQ(picture->w, 8);
    EXPECT_EQ(picture->h, 6);
}

}  // namespace
