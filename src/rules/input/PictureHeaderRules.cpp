#include "rules/input/PictureHeaderRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace PictureHeaderRules {
namespace {

// The caller must ensure that at + 3 is inside the view. Each byte goes through unsigned char
// first, because where char is signed a byte such as 0xFF would widen to 0xFFFFFFFF and overwrite
// the higher bytes. The bytes 00 00 01 00 give 256.
uint32_t BigEndian32(std::string_view b, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}
uint32_t BigEndian16(std::string_view b, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1]));
}
uint32_t LittleEndian16(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8);
}

Checked Refuse(std::string why) { return {std::nullopt, std::move(why)}; }

// The last byte read is at offset 23, hence the minimum of 24. Both sides are unsigned 32-bit
// values held in 64-bit fields, so a huge side stays positive and is caught by the limit in Check.
std::optional<PictureHeader> PngHeader(std::string_view b) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
    return PictureHeader{PictureType::Png, BigEndian32(b, 16), BigEndian32(b, 20)};
}

// Walks the segments from just after the two-byte start marker until a frame header gives the
// size. The size has no fixed offset, because segments of varying length may come before it.
std::optional<PictureHeader> JpegHeader(std::string_view b) {
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<unsigned char>(b[at + 1]);
        // Any number of 0xFF bytes may pad a marker, so this moves on by one byte and lets the
        // second 0xFF serve as the start of the marker.
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone. Reading a length after them would take the next marker's
        // bytes for a number and lose the segment chain.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        const size_t length = BigEndian16(b, at + 2);
        // The length counts its own two bytes, so a smaller value cannot belong to a real segment.
        if (length < 2) return std::nullopt;
        // Markers C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC
        // (arithmetic coding), whose contents hold no picture size.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return std::nullopt;
            // After marker, length and one precision byte, the height comes before the width, so
            // width is read at + 7 and height at + 5.
            return PictureHeader{PictureType::Jpeg, BigEndian16(b, at + 7), BigEndian16(b, at + 5)};
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame before the data
        // The 2 is for the marker itself, which the length leaves out. A segment at 2 with length
        // 16 puts the next marker at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

// Reads both forms of the header. The 12-byte one stores unsigned 16-bit sides; for other sizes
// the sides are taken as signed 32-bit values, each joined from two 16-bit halves. The 26 bytes
// required cover the longer form.
std::optional<PictureHeader> BmpHeader(std::string_view b) {
    if (b.size() < 26) return std::nullopt;
    const uint32_t infoSize = LittleEndian16(b, 14) | (LittleEndian16(b, 16) << 16);
    if (infoSize == 12) return PictureHeader{PictureType::Bmp, LittleEndian16(b, 18), LittleEndian16(b, 20)};
    // A negative width is passed on as it is, and Check then refuses it as a picture without
    // pixels.
    const auto width = static_cast<int32_t>(LittleEndian16(b, 18) | (LittleEndian16(b, 20) << 16));
    const auto height = static_cast<int32_t>(LittleEndian16(b, 22) | (LittleEndian16(b, 24) << 16));
    // A negative height means rows from the top down.
    return PictureHeader{PictureType::Bmp, width, height < 0 ? -static_cast<int64_t>(height) : height};
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Changes ASCII letters only and so does not depend on the locale.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

// The value of one attribute of the element text, or nothing. The attributes are read one after the
// other, as a parser does: a name inside another attribute's quoted value is no attribute.
std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
    size_t at = 0;
    for (;;) {
        while (at < element.size() && IsSpace(element[at])) ++at;
        const size_t nameStart = at;
        while (at < element.size() && !IsSpace(element[at]) && element[at] != '=') ++at;
        const std::string_view found = element.substr(nameStart, at - nameStart);
        if (found.empty() || found == "/") return std::nullopt;
        while (at < element.size() && IsSpace(element[at])) ++at;
        if (at >= element.size() || element[at] != '=') return std::nullopt;
        ++at;
        while (at < element.size() && IsSpace(element[at])) ++at;
        if (at >= element.size() || (element[at] != '"' && element[at] != '\'')) return std::nullopt;
        const size_t end = element.find(element[at], at + 1);
        if (end == std::string_view::npos) return std::nullopt;
        if (found == name) return element.substr(at + 1, end - at - 1);
        at = end + 1;
    }
}

// Where the root element starts: past a byte order mark, the XML declaration, comments, processing
// instructions and a doctype.
size_t RootStart(std::string_view b) {
    size_t at = b.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    for (;;) {
        while (at < b.size() && IsSpace(b[at])) ++at;
        std::string_view close;
        if (b.substr(at, 4) == "<!--")
            close = "-->";
        else if (b.substr(at, 2) == "<?")
            close = "?>";
        else if (b.substr(at, 2) == "<!")
            close = ">";
        else
            return at;
        const size_t end = b.find(close, at + 2);
        if (end == std::string_view::npos) return std::string_view::npos;
        at = end + close.size();
    }
}

// The end of the tag that starts at `from`: its first '>' outside a quoted value.
size_t TagEnd(std::string_view b, size_t from) {
    char quote = 0;
    for (size_t at = from; at < b.size(); ++at) {
        if (quote) {
            if (b[at] == quote) quote = 0;
        } else if (b[at] == '"' || b[at] == '\'') {
            quote = b[at];
        } else if (b[at] == '>') {
            return at;
        }
    }
    return std::string_view::npos;
}

// A length in pixels as SVG renderers take it (96 per inch); nothing for a percentage or bad one.
std::optional<double> Pixels(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which would make the later size comparisons
    // meaningless.
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    // Whatever follows the number is the unit, so a space between them makes it unknown. "10mm"
    // gives 10 * 96 / 25.4, about 37.8 pixels, while "100%" gives nothing and sends SvgCheck to
    // the view box.
    const std::string unit = Lower(std::string_view(end, static_cast<size_t>(text.data() + text.size() - end)));
    double scale = 0;
    if (unit.empty() || unit == "px")
        scale = 1;
    else if (unit == "pt")
        scale = 96.0 / 72.0;
    else if (unit == "pc")
        scale = 16;
    else if (unit == "mm")
        scale = 96.0 / 25.4;
    else if (unit == "cm")
        scale = 96.0 / 2.54;
    else if (unit == "in")
        scale = 96;
    else if (unit == "em" || unit == "ex")
        scale = 16;
    else
        return std::nullopt;
    // The sign is dropped, so a result is never negative and SvgCheck can use -1 to mean "not
    // set".
    return std::fabs(value) * scale;
}

// Width and height of the viewBox ("min-x min-y width height").
std::optional<std::pair<double, double>> ViewBox(std::string_view text) {
    // Numbers may be separated by spaces, commas or both. All four must parse, though only the
    // last two are used: "0 0 24 12" gives 24 by 12.
    double numbers[4];
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (double& number : numbers) {
        while (at < end && (IsSpace(*at) || *at == ',')) ++at;
        const auto result = std::from_chars(at, end, number);
        if (result.ec != std::errc() || !std::isfinite(number)) return std::nullopt;
        at = result.ptr;
    }
    return std::pair{std::fabs(numbers[2]), std::fabs(numbers[3])};
}

Checked SvgCheck(std::string_view b, int64_t maxSide) {
    // The root's own size: an <svg> in a comment or in a quoted value is not the picture.
    const size_t start = RootStart(b);
    if (start == std::string_view::npos || b.substr(start, 4) != "<svg" || start + 4 >= b.size() ||
        !(IsSpace(b[start + 4]) || b[start + 4] == '>' || b[start + 4] == '/'))
        return Refuse("no svg root element");
    const size_t end = TagEnd(b, start);
    if (end == std::string_view::npos) return Refuse("an unfinished svg element");
    const std::string_view element = b.substr(start + 4, end - start - 4);
    double width = -1, height = -1;
    const auto w = Attribute(element, "width");
    const auto h = Attribute(element, "height");
    if (w && h) {
        const auto pw = Pixels(*w), ph = Pixels(*h);
        if (pw && ph) {
            width = *pw;
            height = *ph;
        }
    }
    // As the rasteriser does: width and height when both are given, else the view box.
    if (width < 0) {
        if (const auto box = Attribute(element, "viewBox")) {
            if (const auto size = ViewBox(*box)) {
                width = size->first;
                height = size->second;
            }
        }
    }
    if (width < 0 || height < 0) return Refuse("an SVG that declares no size");
    if (!(width > 0 && height > 0)) return Refuse("a picture without pixels");  // a zero side, or not a number
    if (width > static_cast<double>(maxSide) || height > static_cast<double>(maxSide))
        // %g: a side of 1e85 has no 64-bit integer form.
        return Refuse(fmt::format("an SVG of {:g}x{:g}, more than {} a side", width, height, maxSide));
    return {PictureHeader{PictureType::Svg, static_cast<int64_t>(std::ceil(width)),
                          static_cast<int64_t>(std::ceil(height))},
            {}};
}

// Skips a UTF-8 byte order mark and blanks, then wants a tag first. The svg element itself may
// come later, after an XML declaration or a comment.
bool LooksLikeSvg(std::string_view b) {
    size_t at = 0;
    if (b.substr(0, 3) == "\xEF\xBB\xBF") at = 3;
    while (at < b.size() && IsSpace(b[at])) ++at;
    return at < b.size() && b[at] == '<' && b.find("<svg") != std::string_view::npos;
}

}  // namespace

Checked Check(std::string_view bytes, int64_t maxSide) {
    std::optional<PictureHeader> header;
    if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) {
        header = PngHeader(bytes);
    } else if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF") {
        header = JpegHeader(bytes);
    } else if (bytes.substr(0, 6) == "GIF87a" || bytes.substr(0, 6) == "GIF89a") {
        // The system's GIF decoder corrupts the heap on some damaged files (a wild free found by fuzzing, not
        // tied to one input), so a downloaded GIF is never handed to it.
        return Refuse("a GIF picture, which this game does not decode");
    } else if (bytes.substr(0, 2) == "BM") {
        header = BmpHeader(bytes);
    } else if (LooksLikeSvg(bytes)) {
        return SvgCheck(bytes, maxSide);
    } else {
        return Refuse("not a PNG, JPEG, BMP or SVG picture");
    }
    if (!header) return Refuse("a picture header that cannot be read");
    if (header->Width <= 0 || header->Height <= 0) return Refuse("a picture without pixels");
    if (header->Width > maxSide || header->Height > maxSide)
        return Refuse("a picture of " + std::to_string(header->Width) + "x" + std::to_string(header->Height) +
                      ", more than " + std::to_string(maxSide) + " a side");
    return {header, {}};
}

// A new PictureType needs a case here, or it falls through to the "PNG" at the end.
const char* LoaderTypeName(PictureType type) {
    switch (type) {
        case PictureType::Png: return "PNG";
        case PictureType::Jpeg: return "JPG";
        case PictureType::Gif: return "GIF";
        case PictureType::Bmp: return "BMP";
        case PictureType::Svg: return "SVG";
    }
    return "PNG";
}

}  // namespace PictureHeaderRules
