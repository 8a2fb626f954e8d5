#pragma once
// Text to pixels with SDL_ttf: font faces by style, per-character fallback (Cyrillic, accented Latin and
// Chinese in one string), line breaking at spaces and between CJK characters.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/FileBytes.h"
#include "engine/SdlHandles.h"

namespace engine {

enum class FontStyle { Display, Body, Bold };
enum class TextAlign { Left, Center, Right };

struct TextLayoutRequest {
    std::string text;
    FontStyle style = FontStyle::Body;
    int pixelSize = 16;
    int wrapWidth = 0;  // pixels; 0 = no wrapping
    TextAlign align = TextAlign::Center;
    float lineSpacing = 1.0f;
};

class TextRenderer {
public:
    explicit TextRenderer(std::string fontDir);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // White text on a transparent surface (tinted when drawn).
    SurfacePtr Render(const TextLayoutRequest& request);
    // Size in pixels the text would take.
    void Measure(const TextLayoutRequest& request, int& width, int& height);
    bool HasFonts() const { return _ok; }
    // Font files may arrive while the game runs (a browser brings its large faces after the start): the faces
    // that did not open are tried again, and every text drawn before is drawn again (Generation changes).
    void FontFilesArrived();
    uint64_t Generation() const { return _generation; }
    // Each face at each size holds its own tables and glyph cache: past a few, the ones used longest ago
    // close (the runtime calls this between frames, when no face is in use).
    void TrimFonts();
    static constexpr size_t MAX_OPEN_FONTS = 12;
    // The lines the text breaks into, each with the index of its paragraph (lines between explicit breaks).
    struct LaidOutLine {
        std::string text;
        int paragraph = 0;
    };
    std::vector<LaidOutLine> LineTexts(const TextLayoutRequest& request);

private:
    struct Run {
        TTF_Font* font;
        std::string utf8;
        int width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        int width = 0;
        int paragraph = 0;
    };
    struct LineMetrics {
        int height = 0;
        int ascent = 0;
    };
    const FileBytes& Bytes(const std::string& file);
    TTF_Font* Font(const std::string& file, int pixelSize);
    // A face's line at a size, read from one probe face per file set to that size: a face at each size
    // opens only when one of its glyphs is measured or drawn.
    LineMetrics FaceMetrics(const std::string& file, int pixelSize);
    static std::vector<std::string> ChainFiles(FontStyle style);
    std::vector<Line> Layout(const TextLayoutRequest& request, int& lineHeight, int& ascent);

    std::string _dir;
    bool _ok = false;
    std::map<std::string, std::unique_ptr<FileBytes>> _files;  // font files read, by name
    std::set<std::string> _unusable;                            // faces that did not open, logged once
    struct OpenFont {
        FontPtr font;
        uint64_t lastUse = 0;
    };
    std::map<std::pair<std::string, int>, OpenFont> _fonts;
    std::map<std::string, FontPtr> _probes;
    std::map<std::pair<std::string, int>, LineMetrics> _metrics;
    uint64_t _useClock = 1;
    uint64_t _generation = 0;
};

}  // namespace engine
