#pragma once
// What a catalogue picture claims to be before anything decodes it: its type from its first bytes,
// and the pixel size its header declares. Decoding only what passes keeps a small file that
// declares a huge picture (a "picture bomb") from taking the memory and the time of every start.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace PictureHeaderRules {

enum class PictureType { Png, Jpeg, Gif, Bmp, Svg };

// A catalogue picture is shown a few hundred units wide; this is room for any sharp source.
constexpr int64_t MAX_SIDE = 2048;

struct PictureHeader {
    PictureType Type = PictureType::Png;
    int64_t Width = 0;
    int64_t Height = 0;
};

struct Checked {
    std::optional<PictureHeader> Header;  // set when the picture may be decoded
    std::string Error;                    // otherwise, why not
};

// PNG, JPEG and BMP by their signature, SVG by its root element; a GIF and anything else are refused, as is
// a declared side above maxSide (an SVG must declare its size by width and height or by its viewBox).
Checked Check(std::string_view bytes, int64_t maxSide = MAX_SIDE);

// The type name SDL_image's typed loader takes.
const char* LoaderTypeName(PictureType type);

}  // namespace PictureHeaderRules
