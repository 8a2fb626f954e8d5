// Drawing: the cached leading commands give the very pixels of drawing them directly and are not drawn anew
// while something after them moves, nine-slice pieces meet without a
// seam at any size, a settled frame is not drawn again, unseen frames are skipped yet screenshots stay true,
// rasters kept on disk come back exactly, and the raster budget holds. Pictures whose size holds are copied
// 1:1 from rasters of that size; one in motion does not make a raster a frame; many new sizes at once are
// spread over frames; a composed nine-slice looks as its pieces do. A label whose wrap width alone moves keeps
// its texture.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "engine/RasterCache.h"
#include "engine/Text.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// The view box equals the size, so shapes in the body are given in the picture's own units: with
// the default 40 by 40, a rect of width and height 40 fills it completely.
SpritePtr Svg(const std::string& key, const std::string& body, int w = 40, int h = 40) {
    return Sprite::FromSvgText(key, "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) +
                                        "' height='" + std::to_string(h) + "' viewBox='0 0 " + std::to_string(w) + " " +
                                        std::to_string(h) + "'>" + body + "</svg>");
}

// One canvas unit is 0.01 world units, so the canvas measures 7.2 by 12.8 in the world. On the 360
// by 640 output many tests use, two canvas units make one pixel; the sizes below rely on that.
GameObject& Canvas() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.localScale = {0.01f, 0.01f, 1};
    canvas.size = {720, 1280};
    return canvas;
}

// The position is the picture's centre, in the units of its parent. With the canvas as parent,
// {200, 0} lies at world {2, 0}.
GameObject& Picture(GameObject& parent, SpritePtr sprite, Vec2 at, Vec2 size, Color color = colors::White) {
    GameObject& o = GameObject::Create("Picture", &parent);
    o.localPosition = {at.x, at.y, 0};
    o.size = size;
    o.AddComponent<Image>(std::move(sprite), color);
    return o;
}

// Renders the current state without stepping the game, then packs the rows tightly. A surface's
// pitch may be wider than its pixels, and dropping that padding lets two results be compared with
// a plain ==. At a width of 360 each row gives 1440 bytes.
std::vector<uint8_t> Pixels(Runtime& rt) {
    rt.Render();
    SurfacePtr s = rt.Device().ReadPixels();
    std::vector<uint8_t> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        out.insert(out.end(), row, row + s->w * 4);
    }
    return out;
}

// Only the sizes are compared: a copy that is moved but not scaled still counts, while one
// stretched in either direction does not.
bool OneToOne(const RenderDevice::Quad& q) { return q.src.w == q.dst.w && q.src.h == q.dst.h; }

// Copies of the last recorded frame, and how many of them SDL makes 1:1.
struct CopyCount {
    size_t copies = 0, oneToOne = 0;
};
// Reads the quads recorded for the last frame, so a frame must have been drawn before. With no
// copies at all both counts are 0 and compare equal; a test that needs proof of drawing also has
// to check that copies is above 0.
CopyCount Copies(RenderDevice& device) {
    CopyCount count;
    for (const auto& q : device.RecordedQuads())
        if (q.form == RenderDevice::Quad::Form::Copy) {
            ++count.copies;
            count.oneToOne += OneToOne(q);
        }
    return count;
}

// Share of pixels where a channel differs by more than 48 of 255.
double ClearlyDiffering(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // A pixel counts once however many of its channels differ, hence the break, and alpha is left
    // out. An empty first picture gives 1.0, so a missing picture fails a test for likeness
    // instead of passing it.
    size_t differing = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
        for (int k = 0; k < 3; ++k)
            if (std::abs(a[i + k] - b[i + k]) > 48) {
                ++differing;
                break;
            }
    return a.empty() ? 1.0 : static_cast<double>(differing) / static_cast<double>(a.size() / 4);
}

// A backdrop: an opaque gradient, faint tiles reaching past the screen, and a foreground over it.
struct BackdropScene {
    // The host comes first among the members, so the engine exists before the constructor body
    // creates any object and is the last member to go.
    HeadlessHost host{"", 360, 640};
    GameObject* tile = nullptr;
    GameObject* front = nullptr;

    BackdropScene() {
        GameObject& canvas = Canvas();
        GameObject& back =
            Picture(canvas,
                    Svg("t-grad",
                        "<defs><linearGradient id='g' x2='0' y2='1'><stop offset='0' stop-color='#0d4f6e'/>"
                        "<stop offset='1' stop-color='#4cb2d8'/></linearGradient></defs>"
                        "<rect width='90' height='160' fill='url(#g)'/>",
                        90, 160),
                    {0, 0}, {1120, 1680});
        // The uneven steps of 91.3 and 127.7 put the tiles at different fractions of a pixel,
        // where a cache that rounds differently from direct drawing would show. Tile 5 lands at
        // (-43.5, -61.5), near the middle of the screen.
        for (int i = 0; i < 12; ++i) {
            GameObject& t =
                Picture(back, Svg("t-tile", "<circle cx='20' cy='20' r='17' fill='#ffffff' fill-opacity='0.3'/>"),
                        {-500.0f + i * 91.3f, -700.0f + i * 127.7f}, {83.3f, 83.3f});
            if (i == 5) tile = &t;  // on screen; the first and last ones reach past its edges
        }
        // The alpha of 0.8 makes the foreground blend with what lies beneath, so a wrong backdrop
        // would show through it too.
        front = &Picture(canvas, Svg("t-front", "<rect x='4' y='4' width='32' height='32' rx='6' fill='#ffc93c'/>"),
                         {13, 7}, {301.5f, 177.3f}, Color{1, 1, 1, 0.8f});
        host.Step(2);
    }
};

TEST(Drawing, CachedBackdropGivesTheSamePixelsAsDrawingItDirectly) {
    BackdropScene scene;
    RenderDevice& device = scene.host.Rt().Device();
    const auto cached = Pixels(scene.host.Rt());
    EXPECT_GE(device.CacheBakes(), 1);
    EXPECT_GT(device.CachedCommands(), 0u);
    // Turning the cache off makes the same scene draw each command directly. The comparison is
    // exact, with no tolerance for rounding.
    device.cacheLayers = false;
    EXPECT_EQ(Pixels(scene.host.Rt()), cached);

    // A moved tile redraws the cache once, still exactly.
    device.cacheLayers = true;
    // Bakes are counted from here, because building the scene has already caused at least one.
    const long bakes = device.CacheBakes();
    scene.tile->localPosition.x -= 37;
    const auto moved = Pixels(scene.host.Rt());
    EXPECT_EQ(device.CacheBakes(), bakes + 1);
    // Proves that the move is visible at all; otherwise a stale cache would pass the comparison
    // that follows.
    EXPECT_NE(moved, cached);
    device.cacheLayers = false;
    EXPECT_EQ(Pixels(scene.host.Rt()), moved);
}

TEST(Drawing, WhatMovesEveryFrameKeepsTheCommandsBeforeItCachedAndTheFrameExact) {
    struct Case {
        const char* what;
        bool moveTile;  // the tile inside the backdrop, else the foreground over it
    };
    // Each case builds its own scene, so its bake counts and object positions start afresh.
    for (const Case& c : {Case{"tile", true}, Case{"front", false}}) {
        BackdropScene scene;
        Runtime& rt = scene.host.Rt();
        RenderDevice& device = rt.Device();
        GameObject& mover = c.moveTile ? *scene.tile : *scene.front;
        auto step = [&] {
            mover.localPosition.y += 3;
            scene.host.Step();
        };
        // A few moving frames let the cache settle on the commands before the mover. Only then are
        // the figures taken that the next 40 frames must leave unchanged.
        for (int i = 0; i < 4; ++i) step();
        const long bakes = device.CacheBakes();
        const size_t cached = device.CachedCommands();
        // Over all 44 frames the mover travels 132 units, which is 66 pixels. The tile goes from y
        // -61.5 to 70.5 and so stays on screen throughout.
        for (int i = 0; i < 40; ++i) step();
        // Cached once, up to the mover, and not drawn anew while it keeps moving.
        EXPECT_EQ(device.CacheBakes(), bakes) << c.what;
        EXPECT_EQ(device.CachedCommands(), cached) << c.what;
        EXPECT_GT(cached, 0u) << c.what;
        // The mover and whatever comes after it must stay outside the cache, so fewer commands are
        // cached than recorded.
        EXPECT_LT(cached, device.RecordedQuads().size()) << c.what;
        // The picture on the target is the one drawing every command gives.
        auto expectDrawnAsDirect = [&](const char* when) {
            // The order matters: the target is read first, as the last step left it, because the
            // direct drawing below renders over it.
            SurfacePtr drawn = device.ReadPixels();
            device.cacheLayers = false;
            const auto direct = Pixels(rt);
            // Switched back on before the assertions, since a failed one leaves the lambda at once
            // and the setting would stay off.
            device.cacheLayers = true;
            ASSERT_EQ(direct.size(), static_cast<size_t>(drawn->w * drawn->h * 4));
            for (int y = 0; y < drawn->h; ++y)
                ASSERT_EQ(std::memcmp(static_cast<const uint8_t*>(drawn->pixels) + y * drawn->pitch,
                                      direct.data() + static_cast<size_t>(y * drawn->w * 4), drawn->w * 4),
                          0)
                    << c.what << " " << when << " row " << y;
        };
        expectDrawnAsDirect("moving");

        // Once it rests, the cache grows over everything after a while (drawing what it adds over what it
        // holds): a frame drawn after that is one copy, with the same pixels.
        scene.host.Step(100);
        // A resting scene is not drawn again by itself, so the picture is invalidated to force
        // frames whose draw calls can be counted.
        for (int i = 0; i < 2; ++i) {
            device.InvalidatePicture();
            scene.host.Step();
        }
        EXPECT_EQ(device.CachedCommands(), device.RecordedQuads().size()) << c.what;
        EXPECT_EQ(device.DrawCallCount(), 1) << c.what;
        expectDrawnAsDirect("grown");
    }
}

TEST(Drawing, NineSlicePiecesMeetWithoutASeamAtAnySize) {
    struct Case {
        int width, height;
        Vec2 at, size;
    };
    // Odd output sizes and fractional positions make the borders between the pieces fall inside
    // pixels. In the first case, for example, a width of 333.3 units comes to 166.65 pixels.
    const Case cases[] = {
        {360, 640, {0.3f, 0.7f}, {333.3f, 211.1f}},
        {541, 963, {-17.45f, 3.3f}, {401.7f, 157.9f}},
        {397, 701, {11.1f, -9.9f}, {255.5f, 300.3f}},
        {720, 1280, {0.5f, 0.5f}, {99.9f, 77.7f}},
    };
    for (const Case& c : cases) {
        HeadlessHost host("", c.width, c.height);
        GameObject& canvas = Canvas();
        auto sprite = Svg("t-panel", "<rect width='40' height='40' rx='12' fill='#ff0000'/>");
        // The border of 13 is wider than the corner radius of 12, so the curves lie wholly in the
        // corner pieces and the other five are solid red.
        sprite->SetBorder(13, 13, 13, 13);
        GameObject& panel = Picture(canvas, sprite, c.at, c.size);
        panel.GetComponent<Image>()->type = Image::Type::Sliced;
        host.Step();
        SurfacePtr s = host.Rt().Device().ReadPixels();
        // Every pixel of the middle row and column, inside the rounded corners, is the panel's red.
        const Vec2 centre = host.Rt().Device().WorldToOutput({c.at.x * 0.01f, c.at.y * 0.01f});
        // Half the size times the canvas scale of 0.01 gives the factor 0.005. In the first case
        // 333.3 units become 1.6665 world units, about 83 pixels at 50 pixels per world unit.
        const float half = c.size.x * 0.005f * host.Rt().Device().PixelsPerWorldUnit();
        const float halfH = c.size.y * 0.005f * host.Rt().Device().PixelsPerWorldUnit();
        // The match is exact, so a join pixel blended even slightly with another colour counts as
        // a gap.
        auto red = [&](int x, int y) {
            const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            return p[0] == 255 && p[1] == 0 && p[2] == 0;
        };
        const int y = static_cast<int>(centre.y);
        // The middle row crosses the two upright joins, the middle column below the two level
        // ones. Two pixels are left out at either end, where the panel's outer edge may cover a
        // pixel only in part.
        for (int x = static_cast<int>(centre.x - half + 2); x < static_cast<int>(centre.x + half - 2); ++x)
            ASSERT_TRUE(red(x, y)) << c.width << "x" << c.height << " gap at x " << x;
        const int x = static_cast<int>(centre.x);
        for (int yy = static_cast<int>(centre.y - halfH + 2); yy < static_cast<int>(centre.y + halfH - 2); ++yy)
            ASSERT_TRUE(red(x, yy)) << c.width << "x" << c.height << " gap at y " << yy;
    }
}

TEST(Drawing, ASettledFrameIsNotDrawnAgain) {
    HeadlessHost host("", 360, 640);
    GameObject& canvas = Canvas();
    GameObject& box =
        Picture(canvas, Svg("t-box", "<rect width='40' height='40' fill='#00ff00'/>"), {0, 0}, {100, 100});
    GameObject& label = GameObject::Create("Label", &canvas);
    label.size = {400, 80};
    auto& text = label.AddComponent<Text>("12", 40);
    host.Step(2);
    RenderDevice& device = host.Rt().Device();
    // Returns how many frames one step drew after the change: 0 if the step found the picture
    // unchanged, 1 if it drew.
    auto drawnAfter = [&](const std::function<void()>& change) {
        const long before = device.FramesDrawn();
        change();
        host.Step();
        return device.FramesDrawn() - before;
    };
    EXPECT_EQ(drawnAfter([] {}), 0);
    // 0.05 units are 0.025 pixels here, while the 10 units of the next check are 5 whole pixels.
    EXPECT_EQ(drawnAfter([&] { box.localPosition.x += 0.05f; }), 0) << "a move below a pixel looks the same";
    EXPECT_EQ(drawnAfter([&] { box.localPosition.x += 10; }), 1);
    EXPECT_EQ(drawnAfter([&] { box.GetComponent<Image>()->color = Color{1, 1, 1, 0.5f}; }), 1);
    // Same size, new raster: the texture may sit at the freed one's address.
    EXPECT_EQ(drawnAfter([&] { text.SetText("13"); }), 1);
    EXPECT_EQ(drawnAfter([&] { device.InvalidatePicture(); }), 1);
    // The request to draw anew holds for one frame only; the step after it finds the frame settled
    // again.
    EXPECT_EQ(drawnAfter([] {}), 0);
}

// A label whose parent scales (a dialog opening) gets a new wrap width on most frames while its type size and
// its lines hold: it keeps its texture then, with the very pixels a fresh one gives.
TEST(Drawing, ALabelKeepsItsTextureWhileOnlyItsWrapWidthMoves) {
    HeadlessHost host("", 360, 640);
    GameObject& canvas = Canvas();
    GameObject& panel = GameObject::Create("Panel", &canvas);
    GameObject& label = GameObject::Create("Label", &panel);
    label.size = {400, 200};
    auto& text = label.AddComponent<Text>("Keys and more", 40);
    host.Step(2);
    RenderDevice& device = host.Rt().Device();
    // Taken by value, so it keeps the layout from before the scaling for the comparisons below.
    const TextLayoutRequest first = text.DrawnLayout();
    // Without a wrap width there would be nothing for the scale to move, and the test would prove
    // nothing.
    ASSERT_GT(first.wrapWidth, 0);
    const uint64_t made = device.TexturesCreated();

    // The scale of 1.01 widens the label from 200 to 202 pixels but takes the type only from 20 to
    // 20.2, little enough for the pixel size to hold. The two assertions below make sure that both
    // are so.
    panel.localScale = {1.01f, 1.01f, 1};
    const auto kept = Pixels(host.Rt());
    ASSERT_NE(text.DrawnLayout().wrapWidth, first.wrapWidth) << "the scale must move the wrap width";
    ASSERT_EQ(text.DrawnLayout().pixelSize, first.pixelSize) << "and keep the type size";
    EXPECT_EQ(device.TexturesCreated(), made);
    // Changing the text and changing it back forces a fresh raster at the new wrap width. That
    // costs two textures, one for each text, and the second must match the kept one pixel for
    // pixel.
    text.SetText("Other");
    host.Step();
    text.SetText("Keys and more");
    EXPECT_EQ(Pixels(host.Rt()), kept) << "a fresh raster of the same text";
    EXPECT_EQ(device.TexturesCreated(), made + 2);

    // Lines that break elsewhere, or another type size, are drawn anew.
    const uint64_t fresh = device.TexturesCreated();
    // At 150 units, about 76 pixels with the panel's scale, the text no longer fits on one line.
    // The breaks move, so the old texture cannot serve.
    label.size.x = 150;
    host.Step();
    EXPECT_EQ(device.TexturesCreated(), fresh + 1);
    EXPECT_GT(host.Rt().Text().LineTexts(text.DrawnLayout()).size(), 1u);
    // At 1.1 the type comes to 22 pixels instead of 20, so this time the raster has to change with
    // the scale.
    panel.localScale = {1.1f, 1.1f, 1};
    host.Step();
    EXPECT_EQ(device.TexturesCreated(), fresh + 2);
    EXPECT_NE(text.DrawnLayout().pixelSize, first.pixelSize);
}

TEST(Drawing, UnseenFramesAreSkippedAndAScreenshotStillShowsTheCurrentFrame) {
    HeadlessHost host("", 360, 640);
    GameObject& canvas = Canvas();
    GameObject& box =
        Picture(canvas, Svg("t-box2", "<rect width='40' height='40' fill='#0000ff'/>"), {0, 0}, {100, 100});
    host.Step();
    host.Rt().drawUnseenFrames = false;
    const long drawn = host.Rt().Device().FramesDrawn();
    // Moves the box to world x 2. It then covers 150 to 250 canvas units, where before it covered
    // -50 to 50, so the point sampled below lies in the box only if the screenshot shows its new
    // place.
    box.localPosition.x = 200;
    host.Step(30);
    EXPECT_EQ(host.Rt().Device().FramesDrawn(), drawn);
    const std::string path = host.DataDir() + "/shot.png";
    ASSERT_TRUE(host.Rt().SaveScreenshot(path));
    SurfacePtr shot(IMG_Load(path.c_str()));
    ASSERT_TRUE(shot);
    // Converted so that the bytes of a pixel are in the order red, green, blue, alpha whatever
    // format the loaded file has; index 2 is then blue.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const auto at = host.Rt().Device().WorldToOutput({2, 0});
    const auto* p =
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<int>(at.y) * rgba->pitch + static_cast<int>(at.x) * 4;
    EXPECT_EQ(p[2], 255) << "the box where it is now";
}

TEST(Drawing, RastersKeptOnDiskComeBackExactlyAndOnlyForTheirSource) {
    const testsupport::TempFolder temp("hexfit-rasters");
    const std::filesystem::path folder = temp.Path();
    // One instance serves the whole process, so a folder set here would remain in use for the
    // tests that run later; it is changed again at the end.
    RasterCache& cache = RasterCache::Instance();
    cache.SetFolder(folder.string());
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGBA32));
    // The 140 bytes are all different: 7 and 256 share no factor, so the values wrap (byte 37 is
    // 259, stored as 3) without repeating this early. Swapped rows, pixels or channels would
    // therefore show.
    for (int i = 0; i < 7 * 5 * 4; ++i) static_cast<uint8_t*>(surface->pixels)[i] = static_cast<uint8_t>(i * 7);
    const std::string source = "<svg>one</svg>";
    cache.Store(source, *surface);

    SurfacePtr back = cache.Load(source, 7, 5);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->format->format, surface->format->format);
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(std::memcmp(static_cast<uint8_t*>(back->pixels) + y * back->pitch,
                              static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, 7 * 4),
                  0);
    // Both the source text and the size must match: another source at the same size finds nothing,
    // and neither does the same source one pixel wider.
    EXPECT_FALSE(cache.Load("<svg>two</svg>", 7, 5));
    EXPECT_FALSE(cache.Load(source, 8, 5));

    // A cut file reads as missing.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::resize_file(entry.path(), 40);
    // The files now hold 40 bytes, fewer than the 140 of the raw pixels. Load has to notice and
    // return null instead of a partly filled picture.
    EXPECT_FALSE(cache.Load(source, 7, 5));
    cache.SetFolder("");
}

TEST(Drawing, RastersStayWithinTheirBudgetAndComeBackWhenDrawnAgain) {
    HeadlessHost host("", 360, 640);
    // The budget is static and shared by all sprites, so the old value is kept and set again at
    // the end for later tests.
    const size_t budget = Sprite::TextureBudget();
    // 65536 bytes hold one raster of this test but not two: 200 units are 100 pixels, and 100 by
    // 100 pixels of 4 bytes make 40000.
    Sprite::SetTextureBudget(64 * 1024);
    GameObject& canvas = Canvas();
    std::vector<GameObject*> pictures;
    for (int i = 0; i < 8; ++i) {
        pictures.push_back(&Picture(canvas,
                                    Svg("t-budget-" + std::to_string(i), "<rect width='40' height='40' fill='#888'/>"),
                                    {0, 0}, {200, 200}));
        // Inactive from the start, so the first picture taken below shows the empty screen and
        // each raster is made only when its picture has its turn.
        pictures.back()->SetActive(false);
    }
    const auto first = Pixels(host.Rt());
    for (GameObject* p : pictures) {
        p->SetActive(true);
        host.Step();
        // The raster of the current frame may come on top of the budget. The 110 by 110 pixels
        // allowed for it leave some room above the actual 100 by 100.
        EXPECT_LE(Sprite::TextureBytes(), 64u * 1024 + 110 * 110 * 4) << "the budget and at most this frame's raster";
        p->SetActive(false);
    }
    // Seven other pictures have been drawn since this one, in a budget with room for a single
    // raster, so its own has to be made again. Looking different from the empty screen shows that
    // it was.
    pictures.front()->SetActive(true);
    host.Step();
    EXPECT_NE(Pixels(host.Rt()), first) << "an evicted picture is rasterised again";
    Sprite::SetTextureBudget(budget);
}

TEST(Drawing, PicturesWhoseSizeHoldsAreCopiedOneToOne) {
    struct Case {
        const char* name;
        int width, height;
        Vec2 at, size;
        Image::Type type;
        bool preserveAspect;
    };
    const Case cases[] = {
        {"simple, whole pixels", 360, 640, {0, 0}, {200, 120}, Image::Type::Simple, false},
        {"simple, fractions everywhere", 541, 963, {-17.45f, 3.3f}, {101.7f, 57.9f}, Image::Type::Simple, false},
        {"stretched to another shape", 397, 701, {11.1f, -9.9f}, {355.5f, 60.3f}, Image::Type::Simple, false},
        {"kept to its aspect", 360, 640, {0.3f, 0.7f}, {333.3f, 111.1f}, Image::Type::Simple, true},
        {"reaching past the screen's edge", 360, 640, {300, 0}, {301.5f, 177.3f}, Image::Type::Simple, false},
        {"nine-slice", 541, 963, {0.5f, 0.5f}, {401.7f, 157.9f}, Image::Type::Sliced, false},
        {"filled", 360, 640, {0, 0}, {250.3f, 40.7f}, Image::Type::Filled, false},
    };
    for (const Case& c : cases) {
        HeadlessHost host("", c.width, c.height);
        GameObject& canvas = Canvas();
        // The case's name is part of the key, so each case has a sprite of its own and a border
        // set for one does not reach another.
        auto sprite = Svg(std::string("t-exact-") + c.name, "<rect width='40' height='40' rx='12' fill='#ff8800'/>");
        if (c.type == Image::Type::Sliced) sprite->SetBorder(13, 13, 13, 13);
        Image& image = *Picture(canvas, sprite, c.at, c.size).GetComponent<Image>();
        image.type = c.type;
        image.preserveAspect = c.preserveAspect;
        image.fillAmount = 0.6f;
        // One step would not do: the first frame after a size change may still borrow a raster of
        // another size or draw a nine-slice in pieces.
        host.Step(3);
        const CopyCount count = Copies(host.Rt().Device());
        // With nothing drawn the next check would hold as 0 equals 0.
        EXPECT_GT(count.copies, 0u) << c.name;
        EXPECT_EQ(count.oneToOne, count.copies) << c.name;
    }
}

TEST(Drawing, APictureInMotionBorrowsARasterAndGetsItsOwnOnceItRests) {
    HeadlessHost host("", 360, 640);
    GameObject& canvas = Canvas();
    GameObject& box =
        Picture(canvas, Svg("t-growing", "<circle cx='20' cy='20' r='19' fill='#33aa55'/>"), {0, 0}, {200, 200});
    host.Step(3);
    // Taken once the box rests with its own raster, so the difference below covers only what the
    // growth adds.
    const size_t before = Sprite::TextureBytes();
    constexpr int FRAMES = 20;
    for (int i = 1; i <= FRAMES; ++i) {
        box.size = {200.0f + 2.0f * i, 200.0f + 2.0f * i};  // a pixel more every frame, as a tween grows it
        host.Step();
    }
    // The box ends at 120 pixels; with 4 to spare that is 124 * 124 * 4 = 61504 bytes. Two such
    // rasters, 123008 bytes, are allowed, while one for each of the 20 frames would add up to
    // about 980000.
    const size_t largest = (100 + FRAMES + 4) * (100 + FRAMES + 4) * 4;
    EXPECT_LE(Sprite::TextureBytes() - before, 2 * largest) << "not one raster per frame of the tween";
    host.Step(2);
    const CopyCount count = Copies(host.Rt().Device());
    EXPECT_EQ(count.oneToOne, count.copies) << "at rest it gets a raster of its size";
}

TEST(Drawing, ManyNewSizesAtOnceAreRasterisedOverSeveralFrames) {
    HeadlessHost host("", 360, 640);
    GameObject& canvas = Canvas();
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 6; ++i)
        boxes.push_back(&Picture(canvas,
                                 Svg("t-spread-" + std::to_string(i), "<rect width='40' height='40' fill='#123456'/>"),
                                 {-250.0f + 100.0f * i, 0}, {80, 80}));
    host.Step(3);
    // The allowance counts pixels per frame. The boxes grow to 120 units, which is 60 pixels, so
    // each new raster takes 3600 of the 7200.
    Sprite::SetRasterAllowance(60 * 60 * 2);  // two of the new rasters a frame
    for (GameObject* box : boxes) box->size = {120, 120};
    std::vector<size_t> exact;
    for (int frame = 0; frame < 6; ++frame) {
        host.Step();
        exact.push_back(Copies(host.Rt().Device()).oneToOne);
    }
    // The allowance is static as well, so it is raised again to 172800 pixels for the tests that
    // follow.
    Sprite::SetRasterAllowance(540 * 960 / 3);
    // All six are still drawn from their 40 pixel rasters, stretched to 60, so none is 1:1 yet.
    EXPECT_EQ(exact[0], 0u) << "the first frame of a new size borrows";
    // The counts are unsigned, so a picture that lost its exact raster again would make the
    // difference wrap to a huge number and fail here too.
    for (size_t i = 1; i < exact.size(); ++i) EXPECT_LE(exact[i] - exact[i - 1], 2u) << "frame " << i;
    // At two a frame, six pictures need three frames after the first, which leaves two of the six
    // frames to spare.
    EXPECT_EQ(exact.back(), boxes.size()) << "every picture has its raster in the end";
}

TEST(Drawing, AComposedNineSliceLooksAsItsPiecesDo) {
    HeadlessHost host("", 541, 963);
    GameObject& canvas = Canvas();
    auto sprite =
        Svg("t-composed",
            "<rect x='1' y='1' width='38' height='38' rx='12' fill='#fff3d6' stroke='#1c3150' stroke-width='3'/>");
    // The outline starts at 1 with a radius of 12, so its curve ends at 13, inside the border of
    // 14; the stretched pieces contain only straight parts.
    sprite->SetBorder(14, 14, 14, 14);
    GameObject& panel = Picture(canvas, sprite, {3.3f, -7.7f}, {455.5f, 301.7f});
    panel.GetComponent<Image>()->type = Image::Type::Sliced;
    const auto pieces = Pixels(host.Rt());  // the first frame of a size draws the nine pieces
    // Makes sure the reference really was drawn in pieces; a single quad would mean the composed
    // copy is compared with itself.
    EXPECT_GT(host.Rt().Device().RecordedQuads().size(), 1u);
    host.Step(2);
    EXPECT_EQ(host.Rt().Device().RecordedQuads().size(), 1u) << "one composed copy";
    // Not an exact match, since soft edges may fall a little differently when the whole is one
    // raster. Of the 520983 pixels at most 1041 may differ clearly, which a shifted outline or a
    // missing piece would exceed.
    EXPECT_LE(ClearlyDiffering(pieces, Pixels(host.Rt())), 0.002);
}

}  // namespace
