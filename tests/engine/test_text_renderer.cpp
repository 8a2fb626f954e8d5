// Text to pixels: the line height and ascent of every style are those of its whole face chain (the fallback
// face included), Chinese falls back to its face, a damaged face gives way to the next, and the font files
// are read whole (a missing or empty file gives none, one cut short while in use changes nothing).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/FileBytes.h"
#include "engine/LineBreak.h"
#include "engine/TextRenderer.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"
#include "support/Utf8.h"
#include <SDL.h>
#include <SDL_ttf.h>

using namespace engine;

namespace {

const std::string FONT_DIR = HEXFIT_BUILD_DIR "/assets/fonts";

int OpaquePixels(SDL_Surface* s) {
    int count = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) count += row[x * 4 + 3] > 128;
    }
    return count;
}

// The first row with a visible pixel, -1 for none.
int TopRow(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] > 128) return y;
    }
    return -1;
}

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

struct ChainLine {
    int height = 0, ascent = 0;
    int firstFaceAscent = 0;
    int firstFaceTopRow = -1;  // top row of "P" drawn by the chain's first face alone
};

// One line of a chain as SDL_ttf gives it for the faces, each opened from its own file.
ChainLine ChainMetrics(const std::vector<std::string>& faces, int pixelSize) {
    ChainLine line;
    for (const auto& face : faces) {
        std::unique_ptr<TTF_Font, FontCloser> font(TTF_OpenFont((FONT_DIR + "/" + face).c_str(), pixelSize));
        if (!font) {
            ADD_FAILURE() << face << ": " << TTF_GetError();
            continue;
        }
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
        line.height = std::max(line.height, TTF_FontHeight(font.get()));
        line.ascent = std::max(line.ascent, TTF_FontAscent(font.get()));
        if (face == faces.front()) {
            line.firstFaceAscent = TTF_FontAscent(font.get());
            SurfacePtr p(TTF_RenderUTF8_Blended(font.get(), "P", SDL_Color{255, 255, 255, 255}));
            if (p) line.firstFaceTopRow = TopRow(p.get());
        }
    }
    return line;
}

}  // namespace

TEST(TextRenderer, LinesAreAsHighAsTheWholeChainOfTheirStyleAtEverySize) {
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0) << TTF_GetError();
    TextRenderer text(FONT_DIR);
    ASSERT_TRUE(text.HasFonts());
    const std::string fallback = "DroidSansFallbackFull.ttf";
    struct Case {
        FontStyle style;
        std::vector<std::string> faces;
    };
    const std::vector<Case> cases = {
        {FontStyle::Display, {"Comfortaa-Bold.ttf", "DejaVuSans-Bold.ttf", fallback}},
        {FontStyle::Body, {"DejaVuSans.ttf", fallback}},
        {FontStyle::Bold, {"DejaVuSans-Bold.ttf", fallback}},
    };
    // Every small size, a few large ones, then back down: the line is the same however the sizes came.
    std::vector<int> sizes;
    for (int size = 1; size <= 64; ++size) sizes.push_back(size);
    for (int size : {72, 96, 130, 200, 23, 9}) sizes.push_back(size);
    for (const Case& c : cases)
        for (int size : sizes) {
            const ChainLine chain = ChainMetrics(c.faces, size);
            // Latin only, Chinese only, and three lines: the chain sets the height whichever faces draw.
            for (const std::string& sample : {std::string("Play"), std::string("开始"), std::string("a\nb\nc")}) {
                TextLayoutRequest request{sample, c.style, size};
                int w = 0, h = 0;
                text.Measure(request, w, h);
                const int lines = static_cast<int>(std::count(sample.begin(), sample.end(), '\n')) + 1;
                EXPECT_EQ(h, lines * chain.height)
                    << sample << " at " << size << " px, style " << static_cast<int>(c.style);
                SurfacePtr drawn = text.Render(request);
                ASSERT_TRUE(drawn);
                EXPECT_EQ(drawn->h, lines * chain.height) << sample << " at " << size << " px";
            }
            // The baseline sits at the chain's ascent: a Latin letter comes down by what the tallest face
            // rises above the letter's own face (at the sizes where a letter shows at all).
            if (chain.firstFaceTopRow >= 0) {
                SurfacePtr p = text.Render({"P", c.style, size});
                ASSERT_TRUE(p);
                EXPECT_EQ(TopRow(p.get()), chain.firstFaceTopRow + chain.ascent - chain.firstFaceAscent)
                    << size << " px";
            }
            text.TrimFonts();
        }
}

TEST(TextRenderer, ChineseIsDrawnByTheFallbackFaceAndLatinBesideIt) {
    TextRenderer text(FONT_DIR);
    ASSERT_TRUE(text.HasFonts());
    for (FontStyle style : {FontStyle::Display, FontStyle::Body, FontStyle::Bold}) {
        int latinW = 0, mixedW = 0, h = 0;
        text.Measure({"A", style, 32}, latinW, h);
        text.Measure({"A设置", style, 32}, mixedW, h);
        // Two full-width characters, not two empty boxes of the Latin face.
        EXPECT_GT(mixedW - latinW, 2 * 32 * 8 / 10);
        SurfacePtr latin = text.Render({"A", style, 32});
        SurfacePtr mixed = text.Render({"A设置", style, 32});
        ASSERT_TRUE(latin && mixed);
        EXPECT_GT(OpaquePixels(mixed.get()), 3 * OpaquePixels(latin.get()));
    }
    // Breaks between Chinese characters when wrapping.
    const auto lines = text.LineTexts({"设置设置设置", FontStyle::Body, 32, 80});
    EXPECT_GT(lines.size(), 1u);
}

TEST(TextRenderer, AFolderWithoutFontsDrawsNothingAndSaysSo) {
    const testsupport::TempFolder dir("hexfit-text");
    TextRenderer text(dir.Path().string());
    EXPECT_FALSE(text.HasFonts());
    int w = -1, h = -1;
    text.Measure({"Play", FontStyle::Body, 16}, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST(TextRenderer, ADamagedFaceGivesWayToTheNextAndIsLogged) {
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0) << TTF_GetError();
    std::ifstream in(FONT_DIR + "/DejaVuSans.ttf", std::ios::binary);
    const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        std::string name, bytes;
    };
    const std::vector<Case> cases = {
        {"garbage", std::string(body.size(), 'x')},
        {"cut to its first 4 KiB", body.substr(0, 4096)},
        {"cut in half", body.substr(0, body.size() / 2)},
        {"its glyph table zeroed", body.substr(0, 1024) + std::string(body.size() - 1024, '\0')},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::TempFolder dir("hexfit-text");
        std::ofstream(dir.Path() / "DejaVuSans.ttf", std::ios::binary) << c.bytes;
        std::filesystem::copy_file(FONT_DIR + "/DroidSansFallbackFull.ttf", dir.Path() / "DroidSansFallbackFull.ttf");
        testsupport::LogWatch log;
        TextRenderer text(dir.Path().string());
        SurfacePtr drawn = text.Render({"Play", FontStyle::Body, 32});
        ASSERT_TRUE(drawn);
        EXPECT_GT(OpaquePixels(drawn.get()), 20) << "drawn by the next face";
        EXPECT_TRUE(log.Has("Font DejaVuSans.ttf")) << "the damaged face is named in the log";
    }
}

TEST(FileBytes, StayWholeWhenTheFileIsCutShortWhileInUse) {
    const testsupport::TempFolder dir("hexfit-text");
    const std::string path = (dir.Path() / "face.ttf").string();
    const std::string bytes(3 * 4096 + 17, 'f');
    std::ofstream(path, std::ios::binary) << bytes;
    const FileBytes file(path);
    ASSERT_EQ(file.Size(), bytes.size());
    std::filesystem::resize_file(path, 0);  // an update of the font package, say
    EXPECT_EQ(std::string(file.Data(), file.Size()), bytes) << "read, never a page of a file that is gone";
}

TEST(FileBytes, GivesTheFileBytesOrNothing) {
    const testsupport::TempFolder dir("hexfit-text");
    std::string bytes;
    for (int i = 0; i < 70000; ++i) bytes += static_cast<char>(i * 31 % 251);
    std::ofstream(dir.Path() / "some.bin", std::ios::binary) << bytes;
    std::ofstream(dir.Path() / "empty.bin", std::ios::binary).flush();
    std::filesystem::create_directories(dir.Path() / "folder");

    const FileBytes some((dir.Path() / "some.bin").string());
    ASSERT_NE(some.Data(), nullptr);
    ASSERT_EQ(some.Size(), bytes.size());
    EXPECT_EQ(std::string(some.Data(), some.Size()), bytes);
    for (const char* name : {"empty.bin", "folder", "missing.bin"}) {
        const FileBytes none((dir.Path() / name).string());
        EXPECT_EQ(none.Data(), nullptr) << name;
        EXPECT_EQ(none.Size(), 0u) << name;
    }
}


// Wrapped at every width from one character to the whole text, no line starts with closing punctuation or ends
// with opening punctuation, and a word held by word joiners stays on one line; no character is lost.
TEST(TextRenderer, LinesKeepPunctuationAndJoinedWordsWithTheirNeighbours) {
    TextRenderer text(FONT_DIR);
    ASSERT_TRUE(text.HasFonts());
    const std::string joiner = "\u2060";
    struct Case {
        std::string text;
        std::string keptFirst, keptLast;  // the first and last character of a word that must stay whole
    };
    const std::vector<Case> cases = {
        {"提示已用完。通关可以获得钥匙，宝箱里可能有提示！", "", ""},
        {"你好（世界）「开始」《游戏》，好的：完成、再见？", "", ""},
        {"继续游戏即表示你同意我们的隐" + joiner + "私" + joiner + "政" + joiner + "策和使用条款。", "隐", "策"},
        {"Play (now), then stop.", "", ""},
    };
    for (const Case& c : cases) {
        std::string plain = c.text;
        for (size_t at; (at = plain.find(joiner)) != std::string::npos;) plain.erase(at, joiner.size());
        plain.erase(std::remove(plain.begin(), plain.end(), ' '), plain.end());
        for (int width = 20; width <= 900; width += 9) {
            SCOPED_TRACE(c.text + " at " + std::to_string(width));
            const auto lines = text.LineTexts({c.text, FontStyle::Body, 32, width});
            std::string joined;
            for (size_t i = 0; i < lines.size(); ++i) {
                std::string line = lines[i].text;
                line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
                ASSERT_FALSE(line.empty());
                joined += line;
                if (i > 0) {
                    EXPECT_FALSE(linebreak::ClosesLine(FirstCodePoint(line, false))) << line;
                }
                if (i + 1 < lines.size()) {
                    EXPECT_FALSE(linebreak::OpensLine(FirstCodePoint(line, true))) << line;
                }
                if (!c.keptFirst.empty()) {
                    EXPECT_EQ(line.find(c.keptFirst) == std::string::npos, line.find(c.keptLast) == std::string::npos)
                        << line;
                }
            }
            EXPECT_EQ(joined, plain);
        }
    }
}
