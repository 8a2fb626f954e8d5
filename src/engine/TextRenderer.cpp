/*
 * Turns a layout request into lines of font runs, and those into a size, a list of line texts or a
 * white picture with transparency. Measure, LineTexts and Render each run the whole of Layout, so
 * all three see the same line breaks for the same request. Layout takes its faces from Font and
 * its line height from FaceMetrics; both open faces over the file bytes held in memory by Bytes,
 * so these bytes must outlive the faces. TrimFonts moves the use clock on and closes the faces
 * unused for longest. FontFilesArrived forgets failed loads and raises the generation, by which
 * callers know that older rasters are out of date.
 */
#include "engine/TextRenderer.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/LineBreak.h"
#include "engine/Log.h"
#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {
namespace {
const char* DISPLAY_FONT = "Comfortaa-Bold.ttf";
const char* BODY_FONT = "DejaVuSans.ttf";
const char* BOLD_FONT = "DejaVuSans-Bold.ttf";
const char* FALLBACK_FONT = "DroidSansFallbackFull.ttf";

// Decodes one UTF-8 code point; invalid bytes become U+FFFD.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the length: 0xE4 >> 4 is 14, so three bytes. A byte
    // that cannot start a sequence gives 0.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A sequence cut off by the end of the text counts as invalid too. One byte is consumed in
    // either case, so the caller's loop moves forward on bad input.
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    // Each further byte adds six bits: E4 B8 AD goes from 0x4 to 0x138 to 0x4E2D.
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    return cp;
}

// Layout makes each of these characters a token of its own, so a line may break beside it without
// a space. Anything outside the ranges is built into words.
bool IsCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}
}  // namespace

TextRenderer::TextRenderer(std::string fontDir) : _dir(std::move(fontDir)) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Could not start the font system: ") + TTF_GetError());
        return;
    }
    std::error_code missing;
    // Only the body face is required here; other faces that do not open are left out of their
    // chains. The error_code overload keeps a file system error from throwing.
    _ok = std::filesystem::exists(_dir + "/" + BODY_FONT, missing);
    if (!_ok) Log::Error("Fonts not found in " + _dir);
}

TextRenderer::~TextRenderer() {
    _fonts.clear();  // before the bytes they read from
    _probes.clear();
    _files.clear();
}

// The entry stays even when the file could not be read, so a missing file is not tried again until
// FontFilesArrived removes it.
const FileBytes& TextRenderer::Bytes(const std::string& file) {
    // Every size of a face reads from one copy of its file in memory: FreeType reads glyphs in small
    // pieces, which from a file costs two system calls each.
    auto& bytes = _files[file];
    if (!bytes) bytes = std::make_unique<FileBytes>(_dir + "/" + file);
    return *bytes;
}

// The pointer is borrowed from _fonts and dies when TrimFonts evicts the face, so runs from Layout
// must not be kept across frames. A failed open is cached as null for that size.
TTF_Font* TextRenderer::Font(const std::string& file, int pixelSize) {
    const auto key = std::make_pair(file, pixelSize);
    if (auto it = _fonts.find(key); it != _fonts.end()) {
        it->second.lastUse = _useClock;
        return it->second.font.get();
    }
    const FileBytes& bytes = Bytes(file);
    FontPtr font;
    // SDL_RWFromConstMem does not copy, so the face reads from these bytes for as long as it is
    // open. The argument 1 hands the stream to SDL_ttf, which closes it with the face.
    if (bytes.Data())
        font.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.Data(), static_cast<int>(bytes.Size())), 1, pixelSize));
    // The insert succeeds once per file, so a broken face is logged once and not again for every
    // size.
    if (font)
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    else if (_unusable.insert(file).second)
        Log::Error("Font " + file + " could not be opened (" +
                   (bytes.Data() ? std::string(TTF_GetError()) : bytes.Error()) + "); the next face is used");
    TTF_Font* raw = font.get();
    _fonts[key] = OpenFont{std::move(font), _useClock};
    return raw;
}

// One probe face per file is resized to each size asked for. Line heights therefore need no entry
// in _fonts, and a fallback face that no character uses does not take up a place there.
TextRenderer::LineMetrics TextRenderer::FaceMetrics(const std::string& file, int pixelSize) {
    const auto key = std::make_pair(file, pixelSize);
    if (auto it = _metrics.find(key); it != _metrics.end()) return it->second;
    auto& probe = _probes[file];
    if (!probe) {
        const FileBytes& bytes = Bytes(file);
        if (bytes.Data())
            probe.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.Data(), static_cast<int>(bytes.Size())), 1, pixelSize));
    }
    LineMetrics metrics;
    if (probe && TTF_SetFontSize(probe.get(), pixelSize) == 0)
        metrics = {TTF_FontHeight(probe.get()), TTF_FontAscent(probe.get())};
    // Stored for a face that did not open as well, with the default metrics; FontFilesArrived
    // clears them.
    _metrics[key] = metrics;
    return metrics;
}

// Only the failures are dropped. Faces that are open stay open, and their bytes stay too, because
// the entries erased from _files hold no data.
void TextRenderer::FontFilesArrived() {
    std::erase_if(_fonts, [](const auto& open) { return !open.second.font; });
    std::erase_if(_probes, [](const auto& probe) { return !probe.second; });
    std::erase_if(_files, [](const auto& file) { return !file.second || !file.second->Data(); });
    // A chain's line height counts every face of it, the new one included.
    _metrics.clear();
    // Text compares this number with the one it drew with, and lays out again when they differ.
    ++_generation;
}

void TextRenderer::TrimFonts() {
    // Faces used since the last call carry the value before the increment. With now at 7, those
    // stamped 7 are kept and one stamped 5 goes before one stamped 6, even if that leaves more
    // open than the limit.
    const uint64_t now = _useClock++;
    while (_fonts.size() > MAX_OPEN_FONTS) {
        auto oldest = _fonts.end();
        for (auto it = _fonts.begin(); it != _fonts.end(); ++it)
            if (it->second.lastUse < now && (oldest == _fonts.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == _fonts.end()) return;  // all in use this frame
        _fonts.erase(oldest);
    }
}

// Order is preference: a character is drawn with the first face of the list that has it.
std::vector<std::string> TextRenderer::ChainFiles(FontStyle style) {
    switch (style) {
        case FontStyle::Display: return {DISPLAY_FONT, BOLD_FONT, FALLBACK_FONT};
        case FontStyle::Bold: return {BOLD_FONT, FALLBACK_FONT};
        case FontStyle::Body: break;
    }
    return {BODY_FONT, FALLBACK_FONT};
}

// Works in three stages: the text is cut into tokens that must not be split, the tokens are
// measured, and each paragraph is broken into lines. If no face opens, the result has no lines and
// both metrics are 0.
std::vector<TextRenderer::Line> TextRenderer::Layout(const TextLayoutRequest& req, int& lineHeight, int& ascent) {
    std::vector<Line> lines;
    const int pixelSize = std::max(1, req.pixelSize);
    const std::vector<std::string> files = ChainFiles(req.style);
    // The faces of the chain in order, each opened when first asked for; a face that does not open is left out.
    std::vector<TTF_Font*> faces(files.size(), nullptr);
    // Tells a face not asked for yet from one that failed, since both are null in faces.
    std::vector<bool> tried(files.size(), false);
    auto face = [&](size_t k) {
        if (!tried[k]) {
            tried[k] = true;
            faces[k] = Font(files[k], pixelSize);
        }
        return faces[k];
    };
    auto firstFace = [&]() -> TTF_Font* {
        for (size_t k = 0; k < files.size(); ++k)
            if (TTF_Font* f = face(k)) return f;
        return nullptr;
    };
    lineHeight = 0;
    ascent = 0;
    TTF_Font* const firstOpen = firstFace();
    if (!firstOpen) return lines;
    // The line is as high as the whole chain, whichever faces the text needs.
    for (const std::string& file : files) {
        const LineMetrics m = FaceMetrics(file, pixelSize);
        lineHeight = std::max(lineHeight, m.height);
        ascent = std::max(ascent, m.ascent);
    }
    // Only the height is scaled, not the ascent, so extra spacing falls below the text: height 40
    // at 1.5 gives 60 with the baseline where it was.
    lineHeight = static_cast<int>(lineHeight * req.lineSpacing);

    // Tokens: words (with their trailing space), single CJK characters, and line breaks.
    struct Piece {
        TTF_Font* font;
        std::string utf8;
        int width = 0;  // pixels, measured once: the line breaking below runs several times
    };
    struct Token {
        std::vector<Piece> pieces;
        bool newline = false;
        bool space = false;
        int width = 0;
    };
    std::vector<Token> tokens;
    Token current;
    auto flush = [&] {
        if (!current.pieces.empty()) tokens.push_back(std::move(current));
        current = Token{};
    };
    // Faces are opened along the chain only until one has the glyph. If none has it, the first
    // open face draws its own mark for a missing glyph.
    auto fontFor = [&](uint32_t cp) {
        for (size_t k = 0; k < files.size(); ++k)
            if (TTF_Font* f = face(k); f && TTF_GlyphIsProvided32(f, cp)) return f;
        return firstOpen;
    };
    auto append = [&](Token& t, TTF_Font* f, const std::string& bytes) {
        if (!t.pieces.empty() && t.pieces.back().font == f)
            t.pieces.back().utf8 += bytes;
        else
            t.pieces.push_back({f, bytes, 0});
    };
    // A character that may not start a line joins the token before it (the word being built, or the last CJK
    // character); false when there is none to join (the text or the line starts here).
    auto joinPrevious = [&](uint32_t cp, const std::string& bytes) {
        if (!current.pieces.empty()) {
            append(current, fontFor(cp), bytes);
            return true;
        }
        if (tokens.empty() || tokens.back().space || tokens.back().newline) return false;
        append(tokens.back(), fontFor(cp), bytes);
        return true;
    };
    bool joinNext = false;  // the last character may not end a line
    size_t i = 0;
    const std::string& s = req.text;
    while (i < s.size()) {
        const size_t start = i;
        const uint32_t cp = NextCodePoint(s, i);
        const std::string bytes = s.substr(start, i - start);
        if (cp == '\n') {
            flush();
            Token nl;
            nl.newline = true;
            tokens.push_back(nl);
            joinNext = false;
            continue;
        }
        // Each space is a token and later a run of its own, which lets breakLines drop it at a
        // line end.
        if (cp == ' ') {
            flush();
            Token sp;
            sp.space = true;
            sp.pieces.push_back({firstOpen, " ", 0});
            tokens.push_back(sp);
            joinNext = false;
            continue;
        }
        // The joiner is not added to the text; it only binds the next character to what came
        // before.
        if (cp == linebreak::WORD_JOINER) {
            joinNext = true;
            continue;
        }
        // Must be read before joinNext is overwritten for the character after this one.
        const bool noBreakBefore = joinNext || linebreak::ClosesLine(cp);
        joinNext = linebreak::OpensLine(cp);
        if (IsCjk(cp)) {
            if (!(noBreakBefore && joinPrevious(cp, bytes))) {
                flush();
                append(current, fontFor(cp), bytes);
            }
            // A character that may not end a line stays in current, so the next one is joined to
            // it before the token is closed.
            if (!joinNext) flush();
            continue;
        }
        if (noBreakBefore && current.pieces.empty() && joinPrevious(cp, bytes)) continue;
        append(current, fontFor(cp), bytes);
    }
    flush();
    // Measured only now, because joinPrevious may still add to a token that was already pushed.
    for (Token& t : tokens) {
        for (Piece& p : t.pieces) {
            int h = 0;
            TTF_SizeUTF8(p.font, p.utf8.c_str(), &p.width, &h);
            t.width += p.width;
        }
    }

    // Greedy line breaking of one paragraph (tokens first to last, no line breaks among them).
    auto breakLines = [&](size_t first, size_t last, int wrapWidth) {
        std::vector<Line> out;
        std::vector<int> words;  // words (not spaces) per line
        out.emplace_back();
        words.push_back(0);
        for (size_t k = first; k < last; ++k) {
            const Token& t = tokens[k];
            const int tw = t.width;
            Line& line = out.back();
            // The test for a line that is not empty lets a token wider than the wrap width stand
            // alone and overflow, instead of leaving an empty line before it.
            if (wrapWidth > 0 && line.width + tw > wrapWidth && line.width > 0) {
                if (t.space) continue;  // a space that would wrap disappears
                // Drop the trailing space of the full line.
                if (!line.runs.empty() && line.runs.back().utf8 == " ") {
                    line.width -= line.runs.back().width;
                    line.runs.pop_back();
                }
                out.emplace_back();
                words.push_back(0);
            }
            // Fetched again because emplace_back may move the lines and leave the reference above
            // dangling.
            Line& target = out.back();
            if (t.space && target.runs.empty()) continue;
            if (!t.space) ++words.back();
            for (auto& p : t.pieces) {
                const int w = p.width;
                // Neighbouring pieces of one face become one run and are measured together, as
                // kerning can make the joined width differ from the sum. The line grows by the
                // difference: a run of 50 that becomes 78 adds 28.
                if (!target.runs.empty() && target.runs.back().font == p.font && !t.space &&
                    target.runs.back().utf8 != " ") {
                    target.runs.back().utf8 += p.utf8;
                    int ww = 0, hh = 0;
                    TTF_SizeUTF8(p.font, target.runs.back().utf8.c_str(), &ww, &hh);
                    target.width += ww - target.runs.back().width;
                    target.runs.back().width = ww;
                } else {
                    target.runs.push_back({p.font, p.utf8, w});
                    target.width += w;
                }
            }
        }
        return std::pair{std::move(out), words.back()};
    };
    // A paragraph whose last line would hold a single word is broken at the narrowest width that keeps its
    // number of lines, which balances the lines and brings words down to keep the last one company.
    auto paragraph = [&](size_t first, size_t last) {
        auto [greedy, lastWords] = breakLines(first, last, req.wrapWidth);
        if (req.wrapWidth <= 0 || greedy.size() < 2 || lastWords != 1) return std::move(greedy);
        const size_t count = greedy.size();
        // Halves the range while hi stays a width known to keep the line count. Five words of 30
        // with spaces of 10 wrap at 150 as four and one; the search ends at 110, which gives three
        // and two.
        int lo = 1, hi = req.wrapWidth;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (breakLines(first, last, mid).first.size() <= count)
                hi = mid;
            else
                lo = mid + 1;
        }
        auto [balanced, balancedLastWords] = breakLines(first, last, lo);
        // The greedy lines are kept when narrowing did not bring a second word down.
        if (balanced.size() != count || balancedLastWords < 2) return std::move(greedy);
        return std::move(balanced);
    };
    size_t first = 0;
    int paragraphIndex = 0;
    // The end of the tokens closes the last paragraph like a line break. Empty text therefore
    // gives one empty line, and two breaks in a row keep the blank line between them.
    for (size_t k = 0; k <= tokens.size(); ++k) {
        if (k < tokens.size() && !tokens[k].newline) continue;
        for (Line& line : paragraph(first, k)) {
            line.paragraph = paragraphIndex;
            lines.push_back(std::move(line));
        }
        first = k + 1;
        ++paragraphIndex;
    }
    return lines;
}

std::vector<TextRenderer::LaidOutLine> TextRenderer::LineTexts(const TextLayoutRequest& request) {
    int lineHeight = 0, ascent = 0;
    std::vector<LaidOutLine> out;
    for (const Line& line : Layout(request, lineHeight, ascent)) {
        LaidOutLine laid;
        laid.paragraph = line.paragraph;
        for (const Run& run : line.runs) laid.text += run.utf8;
        out.push_back(std::move(laid));
    }
    return out;
}

void TextRenderer::Measure(const TextLayoutRequest& request, int& width, int& height) {
    int lineHeight = 0, ascent = 0;
    auto lines = Layout(request, lineHeight, ascent);
    width = 0;
    for (auto& l : lines) width = std::max(width, l.width);
    height = static_cast<int>(lines.size()) * lineHeight;
}

SurfacePtr TextRenderer::Render(const TextLayoutRequest& request) {
    int lineHeight = 0, ascent = 0;
    auto lines = Layout(request, lineHeight, ascent);
    // Width and height are at least 1, so a request without lines still yields a surface.
    int width = 1;
    for (auto& l : lines) width = std::max(width, l.width);
    const int height = std::max(1, static_cast<int>(lines.size()) * lineHeight);
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return out;
    // Transparent white, not black: a half-covered edge pixel blended over it stays white, where
    // black would leave a dark fringe.
    SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        int x = request.align == TextAlign::Left    ? 0
                : request.align == TextAlign::Right ? width - line.width
                                                    : (width - line.width) / 2;
        // Runs of different faces share this baseline. With height 40 and ascent 30 the second
        // line has it at 70, and a face of ascent 25 is placed at 45.
        const int baseline = static_cast<int>(li) * lineHeight + ascent;
        for (const Run& run : line.runs) {
            if (run.utf8.empty()) continue;
            SurfacePtr glyphs(TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), white));
            if (glyphs) {
                SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
                SDL_Rect dst{x, baseline - TTF_FontAscent(run.font), glyphs->w, glyphs->h};
                // Runs never overlap, so a plain copy keeps the glyphs' own coverage.
                SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(glyphs.get(), nullptr, out.get(), &dst);
            }
            // Advances even when the run could not be rendered, so later runs stay where the
            // layout measured them.
            x += run.width;
        }
    }
    return out;
}

}  // namespace engine
