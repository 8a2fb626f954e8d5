/*
 * Turns SVG text, PNG files and generator callbacks into textures near the size they are drawn at,
 * and shares sprites by key through the library. TextureFor looks in the sprite's own cache, then
 * makes a raster or lends the nearest one; SlicedTextureFor composes nine pieces of that raster
 * and caches the result separately. Wishes record the sizes asked for in successive frames, so a
 * steady size earns its exact raster while a moving one borrows. Frame counter, byte total and
 * allowance are shared by all sprites, and TrimTextures must run once a frame to advance them.
 */
#include "engine/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "engine/Log.h"
#include "engine/RasterCache.h"
#include "engine/RenderDevice.h"

namespace engine {
namespace {
// The numbers after a quoted attribute, e.g. viewBox='0 0 84 72.7'.
std::vector<float> AttributeNumbers(const std::string& svg, const std::string& attribute) {
    std::vector<float> numbers;
    const size_t at = svg.find(attribute + "=");
    if (at == std::string::npos) return numbers;
    size_t i = at + attribute.size() + 1;
    if (i >= svg.size()) return numbers;
    const char quote = svg[i++];
    const size_t end = svg.find(quote, i);
    if (end == std::string::npos) return numbers;
    std::string value = svg.substr(i, end - i);
    for (char& ch : value)
        if (ch == ',') ch = ' ';
    const char* p = value.c_str();
    char* next = nullptr;
    // strtof skips the spaces, and the loop ends at the first text it cannot read: '0,0 84 72.7'
    // gives four numbers, '100px' gives just 100.
    for (;;) {
        const float v = std::strtof(p, &next);
        if (next == p) break;
        numbers.push_back(v);
        p = next;
    }
    return numbers;
}

Vec2 SvgViewBoxSize(const std::string& svg) {
    if (auto vb = AttributeNumbers(svg, "viewBox"); vb.size() == 4) return {vb[2], vb[3]};
    auto w = AttributeNumbers(svg, "width"), h = AttributeNumbers(svg, "height");
    if (!w.empty() && !h.empty()) return {w[0], h[0]};
    return {100, 100};
}

// The picture drawn over exactly width x height pixels, stretched if its shape differs: the rasteriser keeps the
// aspect of the size it is given, so the root element is told the size and to fill it. Attributes given last
// win, so the ones added before the root's '>' hold over its own.
std::string SizedSvg(const std::string& svg, Vec2 native, int width, int height) {
    const size_t root = svg.find("<svg");
    const size_t close = root == std::string::npos ? root : svg.find('>', root);
    if (close == std::string::npos) return svg;
    // In a self-closing root the new attributes have to go before the slash, not between it and
    // the '>'.
    const size_t at = close > 0 && svg[close - 1] == '/' ? close - 1 : close;
    std::string sized =
        " width='" + std::to_string(width) + "' height='" + std::to_string(height) + "' preserveAspectRatio='none'";
    // find gives npos, the largest value, when there is no viewBox, so this covers both none at
    // all and one on a later element. Without a box the drawing would keep its own units instead
    // of stretching to the new size.
    if (svg.find("viewBox", root) > close) {
        char box[96];
        std::snprintf(box, sizeof box, " viewBox='0 0 %g %g'", static_cast<double>(native.x),
                      static_cast<double>(native.y));
        sized += box;
    }
    return svg.substr(0, at) + sized + svg.substr(at);
}

// Size steps of 1/8 octave for pictures in motion: sharp enough, without one raster per frame of a tween.
int SizeStep(float pixelsPerUnit) {
    // Rounded up, so the step is not smaller than the scale asked for: 1.5 gives log2 0.585, times
    // 8 is 4.68, step 5, which StepScale turns into about 1.54. The lower limit keeps log2 away
    // from zero.
    return static_cast<int>(std::ceil(std::log2(std::max(pixelsPerUnit, 1e-4f)) * 8.0f));
}
float StepScale(int step) { return std::pow(2.0f, step / 8.0f); }
// A borrowed raster this much smaller than the size drawn looks soft: a stepped one is made instead.
constexpr float SOFT_STRETCH = 1.09f;
constexpr int MAX_RASTER_SIDE = 4096;
constexpr float MAX_NATIVE_SCALE = 8;  // of a raster made for a picture in motion

uint64_t SizeKey(int width, int height) {
    // The step through uint32_t keeps a sign bit from spreading into the other half of the key.
    return static_cast<uint64_t>(static_cast<uint32_t>(width)) << 32 | static_cast<uint32_t>(height);
}
int KeyWidth(uint64_t key) { return static_cast<int>(key >> 32); }
int KeyHeight(uint64_t key) { return static_cast<int>(key & 0xffffffffu); }
}  // namespace

namespace {
// Never destroyed: sprites held by other statics (the sprite library) may outlive any static set.
std::set<Sprite*>& LiveSprites() {
    static auto* live = new std::set<Sprite*>;
    return *live;
}
}  // namespace

namespace {
// The raster budget: enough for every picture of a screen at a large window size, small enough that a long
// session does not keep the rasters of every size step of every screen it passed.
size_t g_textureBudget = 16u << 20;
// The sum of the bytes in both caches of all live sprites. Whatever adds or erases an entry must
// adjust it, or trimming works from a wrong total.
size_t g_textureBytes = 0;
uint64_t g_frame = 1;
// Enough for a few large pictures a frame; a resize of a whole screen takes a handful of frames.
size_t g_rasterAllowance = 540 * 960 / 3;
size_t g_rasterisedThisFrame = 0;
}  // namespace

Sprite::Sprite() { LiveSprites().insert(this); }
Sprite::~Sprite() {
    // Gives this sprite's bytes back to the shared total before its maps go.
    DropTextures();
    LiveSprites().erase(this);
}

void Sprite::DropTextures() {
    for (auto* rasters : {&_textures, &_slices}) {
        for (auto& [size, raster] : *rasters) g_textureBytes -= raster.bytes;
        rasters->clear();
    }
}

// SDL frees a renderer's textures along with it, so the owners here must let go while the renderer
// still exists. Raw pointers handed out earlier dangle afterwards; the next request makes the
// textures again.
void Sprite::DropAllTextures() {
    for (Sprite* s : LiveSprites()) s->DropTextures();
}

void Sprite::SetTextureBudget(size_t bytes) { g_textureBudget = bytes; }
void Sprite::SetRasterAllowance(size_t pixels) { g_rasterAllowance = pixels; }
size_t Sprite::TextureBudget() { return g_textureBudget; }
size_t Sprite::TextureBytes() { return g_textureBytes; }

void Sprite::TrimTextures() {
    // frame is the one just finished. Only entries last used before it may go, so the textures it
    // used stay even when they alone exceed the budget.
    const uint64_t frame = g_frame++;
    g_rasterisedThisFrame = 0;
    // At 4 bytes a pixel, the starting budget of 16 MiB holds about eight rasters of 540 x 960.
    if (g_textureBytes <= g_textureBudget) return;
    struct Entry {
        uint64_t lastUse;
        std::map<uint64_t, Raster>* rasters;
        uint64_t size;
    };
    std::vector<Entry> entries;
    for (Sprite* s : LiveSprites())
        for (auto* rasters : {&s->_textures, &s->_slices})
            for (const auto& [size, raster] : *rasters)
                if (raster.lastUse < frame) entries.push_back({raster.lastUse, rasters, size});
    // Longest unused first, so trimming stops as soon as the total fits and the recent rasters
    // survive.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    for (const Entry& e : entries) {
        if (g_textureBytes <= g_textureBudget) break;
        auto it = e.rasters->find(e.size);
        g_textureBytes -= it->second.bytes;
        e.rasters->erase(it);
    }
}

SpritePtr Sprite::FromSvgFile(const std::string& resourcePath) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_key = resourcePath;
    sprite->_kind = Kind::SvgText;
    const std::string full = SpriteLibrary::Instance().AssetRoot() + "/" + resourcePath;
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        // The caller still gets a sprite rather than null: an invalid one that draws as plain
        // white.
        Log::Error("Missing picture " + full);
        sprite->_valid = false;
        sprite->_kind = Kind::White;
        return sprite;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    sprite->_svg = ss.str();
    sprite->_nativeSize = SvgViewBoxSize(sprite->_svg);
    return sprite;
}

SpritePtr Sprite::FromSvgText(std::string key, std::string svg) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_key = std::move(key);
    sprite->_kind = Kind::SvgText;
    // Measured before the move, which leaves svg in an unspecified state.
    sprite->_nativeSize = SvgViewBoxSize(svg);
    sprite->_svg = std::move(svg);
    return sprite;
}

SpritePtr Sprite::FromPngFile(const std::string& path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_key = path;
    sprite->_kind = Kind::Png;
    sprite->_path = path;
    // The decoded surface stays with the sprite, so a dropped texture is uploaded again without
    // reading the file.
    sprite->_png.reset(IMG_Load(path.c_str()));
    if (!sprite->_png) {
        Log::Error("Could not read picture " + path);
        sprite->_valid = false;
        sprite->_kind = Kind::White;
    } else {
        sprite->_nativeSize = {static_cast<float>(sprite->_png->w), static_cast<float>(sprite->_png->h)};
    }
    return sprite;
}

SpritePtr Sprite::FromGenerator(std::string key, Vec2 nativeSize, Generator generator) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_key = std::move(key);
    sprite->_kind = Kind::Generator;
    sprite->_nativeSize = nativeSize;
    // Run again for each new size, so whatever it captures must live as long as the sprite.
    sprite->_generator = std::move(generator);
    return sprite;
}

SpritePtr Sprite::White() {
    static SpritePtr white = [] {
        auto s = std::make_shared<Sprite>();
        s->_key = "white";
        s->_kind = Kind::White;
        s->_nativeSize = {4, 4};
        return s;
    }();
    return white;
}

SurfacePtr Sprite::Rasterise(int width, int height) const {
    switch (_kind) {
        case Kind::SvgText: {
            const std::string svg = SizedSvg(_svg, _nativeSize, width, height);
            // The cache is given the sized text, so a change of the drawing or of its size makes a
            // different request.
            if (auto stored = RasterCache::Instance().Load(svg, width, height)) return stored;
            // The stream reads svg in place without copying it, so the string must outlive it.
            // IMG_LoadSizedSVG_RW does not close the stream, hence the close below.
            SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
            SurfacePtr s(rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr);
            if (rw) SDL_RWclose(rw);  // null when memory ran out
            if (!s)
                Log::Error("Could not rasterise " + _key);
            else
                RasterCache::Instance().Store(svg, *s);
            return s;
        }
        case Kind::Generator: return _generator ? _generator(width, height) : nullptr;
        // TextureFor uploads the decoded PNG itself and does not come here for it.
        case Kind::Png: return nullptr;
        case Kind::White: {
            SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
            if (s) SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
            return s;
        }
    }
    return nullptr;
}

// Prefers the smallest raster that covers the size, as shrinking keeps detail, and otherwise takes
// the largest. With 100, 200 and 400 squares made, 150 gets 200 and 500 gets 400. Returns end only
// when nothing has been made.
std::map<uint64_t, Sprite::Raster>::iterator Sprite::Nearest(int width, int height) {
    auto best = _textures.end();
    uint64_t bestArea = 0;
    bool bestCovers = false;
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        const int w = KeyWidth(it->first), h = KeyHeight(it->first);
        const bool covers = w >= width && h >= height;
        const uint64_t area = static_cast<uint64_t>(w) * static_cast<uint64_t>(h);
        const bool better = best == _textures.end() || (covers && !bestCovers) ||
                            (covers == bestCovers && (covers ? area < bestArea : area > bestArea));
        if (better) {
            best = it;
            bestArea = area;
            bestCovers = covers;
        }
    }
    return best;
}

// The key must not be in the map yet: an overwritten entry's bytes would stay in the total.
// Callers look it up first.
SDL_Texture* Sprite::Keep(std::map<uint64_t, Raster>& rasters, uint64_t key, TexturePtr texture, size_t bytes) {
    SDL_Texture* raw = texture.get();
    g_textureBytes += bytes;
    rasters[key] = Raster{std::move(texture), bytes, g_frame};
    return raw;
}

SDL_Texture* Sprite::Make(RenderDevice& device, int width, int height) {
    TexturePtr texture;
    size_t bytes = 0;
    if (SurfacePtr surface = Rasterise(width, height)) {
        texture = device.CreateTexture(surface.get());
        // Counted from the surface itself, as a generator may return another size than asked; the
        // key below keeps the requested size so the next lookup finds it.
        bytes = static_cast<size_t>(surface->w) * surface->h * 4;
    }
    // A failure is kept too, as a null texture of 0 bytes, so the same size is not tried again
    // while the entry lasts.
    return Keep(_textures, SizeKey(width, height), std::move(texture), bytes);
}

bool Sprite::Held(uint64_t key) {
    // Only wishes of this frame and the one before tell a held size from one in motion.
    for (auto it = _wishes.begin(); it != _wishes.end();)
        it = it->second.last + 1 < g_frame ? _wishes.erase(it) : std::next(it);
    auto [at, added] = _wishes.try_emplace(key, Wish{g_frame, g_frame});
    Wish& wish = at->second;
    wish.last = g_frame;
    // True from the second successive frame on: a size first asked for in frame 7 is held in frame
    // 8, but one skipped in frame 8 starts anew in frame 9. Asking twice within one frame does not
    // count.
    return wish.first < g_frame;
}

namespace {
// Only asks; the caller adds the pixels when it goes ahead. With 172,800 allowed, a 400 x 400
// raster (160,000) passes and a 200 x 200 one after it (40,000) waits for a later frame.
bool RasterAllowed(size_t pixels) {
    // One raster a frame always, so a picture larger than the allowance is made too.
    return g_rasterisedThisFrame == 0 || g_rasterisedThisFrame + pixels <= g_rasterAllowance;
}
}  // namespace

SDL_Texture* Sprite::SlicedTextureFor(RenderDevice& device, Vec2 rasterSize, int width, int height,
                                      const int borders[4]) {
    SDL_Texture* raster = TextureFor(device, rasterSize);
    const int most = std::max({borders[0], borders[1], borders[2], borders[3]});
    // These limits come from the key below: 8 bits for each border, and sizes under 2^15 so that
    // its top bit stays clear.
    if (!raster || width <= 0 || height <= 0 || width >= 1 << 15 || height >= 1 << 15 || most > 255 ||
        std::min({borders[0], borders[1], borders[2], borders[3]}) < 0)
        return nullptr;
    uint64_t key = static_cast<uint64_t>(width) << 48 | static_cast<uint64_t>(height) << 32;
    for (int i = 0; i < 4; ++i) key |= static_cast<uint64_t>(borders[i]) << (8 * (3 - i));
    if (auto it = _slices.find(key); it != _slices.end()) {
        it->second.lastUse = g_frame;
        return it->second.texture.get();
    }
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    // The top bit marks a wish for a slice, as _wishes also holds the plain sizes from TextureFor.
    // Null here may just mean not yet, so the caller needs another way to draw meanwhile.
    if (!Held(key | 1ull << 63) || !RasterAllowed(pixels)) return nullptr;
    _wishes.erase(key | 1ull << 63);
    int tw = 0, th = 0;
    // The real size is read from the texture because TextureFor may have lent another than
    // rasterSize. A border of 10 in a picture 84 wide ends at texel 20 when the texture is 168
    // wide.
    SDL_QueryTexture(raster, nullptr, nullptr, &tw, &th);
    // Texels of the raster and pixels of the composed picture where the borders end; y runs downwards.
    const glm::vec4 b = border;  // left, bottom, right, top (native)
    const int us[4] = {0, static_cast<int>(std::lround(b.x / _nativeSize.x * static_cast<float>(tw))),
                       tw - static_cast<int>(std::lround(b.z / _nativeSize.x * static_cast<float>(tw))), tw};
    const int vs[4] = {0, static_cast<int>(std::lround(b.w / _nativeSize.y * static_cast<float>(th))),
                       th - static_cast<int>(std::lround(b.y / _nativeSize.y * static_cast<float>(th))), th};
    // borders has the order of border: left, bottom, right, top. A width of 300 with side borders
    // of 12 puts the column edges at 0, 12, 288 and 300.
    const int xs[4] = {0, borders[0], width - borders[2], width};
    const int ys[4] = {0, borders[3], height - borders[1], height};
    RenderDevice::Piece pieces[9];
    size_t count = 0;
    // Row by row from the top: corners go to corners, edges stretch along one axis, and the centre
    // fills the rest.
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix)
            pieces[count++] = {{us[ix], vs[iy], us[ix + 1] - us[ix], vs[iy + 1] - vs[iy]},
                               {xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]}};
    TexturePtr composed = device.Compose(raster, width, height, pieces, count);
    // A failed composition is not stored; its wish is gone, so it is tried again once the size has
    // been held anew.
    if (!composed) return nullptr;
    g_rasterisedThisFrame += pixels;
    return Keep(_slices, key, std::move(composed), pixels * 4);
}

SDL_Texture* Sprite::TextureFor(RenderDevice& device, Vec2 pixelSize) {
    // These have one texture for all sizes, under key 0; SizeKey cannot give 0 because the sides
    // below are at least 1.
    if (_kind == Kind::Png || _kind == Kind::White) {
        if (auto it = _textures.find(0); it != _textures.end()) {
            it->second.lastUse = g_frame;
            return it->second.texture.get();
        }
        TexturePtr texture;
        size_t bytes = 0;
        SurfacePtr white = _kind == Kind::White ? Rasterise(4, 4) : nullptr;
        if (SDL_Surface* source = _kind == Kind::Png ? _png.get() : white.get()) {
            texture = device.CreateTexture(source);
            bytes = static_cast<size_t>(source->w) * source->h * 4;
        }
        return Keep(_textures, 0, std::move(texture), bytes);
    }
    auto side = [](float pixels) {
        return static_cast<int>(std::clamp(std::round(pixels), 1.0f, static_cast<float>(MAX_RASTER_SIDE)));
    };
    const int w = side(pixelSize.x), h = side(pixelSize.y);
    const uint64_t key = SizeKey(w, h);
    if (auto it = _textures.find(key); it != _textures.end()) {
        it->second.lastUse = g_frame;
        return it->second.texture.get();
    }
    // Called before the returns below so that the wish is recorded even when this frame makes
    // nothing.
    const bool held = Held(key);
    const auto near = Nearest(w, h);
    // This raster neither waits for the allowance nor counts against it.
    if (near == _textures.end()) return Make(device, w, h);  // nothing to show else
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    const bool allowed = RasterAllowed(pixels);
    if (allowed && held) {
        g_rasterisedThisFrame += pixels;
        _wishes.erase(key);
        return Make(device, w, h);
    }
    const int nearW = KeyWidth(near->first), nearH = KeyHeight(near->first);
    // With only a 100 x 100 raster of a 100 x 100 picture, drawing at 150 passes the test (109 <
    // 150) and makes step 5, 155 x 155. At 153 in the next frame that raster covers the size and
    // is lent.
    if (allowed && (static_cast<float>(nearW) * SOFT_STRETCH < static_cast<float>(w) ||
                    static_cast<float>(nearH) * SOFT_STRETCH < static_cast<float>(h))) {
        // In motion and much larger than anything made: a raster of the size step above, as a tween reuses it.
        const float scale = StepScale(SizeStep(std::min(
            std::max(pixelSize.x / std::max(_nativeSize.x, 1e-3f), pixelSize.y / std::max(_nativeSize.y, 1e-3f)),
            MAX_NATIVE_SCALE)));
        const int sw = side(std::ceil(_nativeSize.x * scale)), sh = side(std::ceil(_nativeSize.y * scale));
        // The step raster may exist already, for instance when MAX_NATIVE_SCALE holds it below the
        // size drawn; then the nearest is lent as it is.
        if (auto it = _textures.find(SizeKey(sw, sh)); it == _textures.end()) {
            g_rasterisedThisFrame += static_cast<size_t>(sw) * static_cast<size_t>(sh);
            return Make(device, sw, sh);
        }
    }
    // Marks the lent raster as used, or TrimTextures could drop it while it stands in for another
    // size.
    near->second.lastUse = g_frame;
    return near->second.texture.get();
}

SpriteLibrary& SpriteLibrary::Instance() {
    static SpriteLibrary library;
    return library;
}

SpritePtr SpriteLibrary::Get(const std::string& resourcePath) {
    if (auto it = _sprites.find(resourcePath); it != _sprites.end()) return it->second;
    SpritePtr s;
    // A PNG is given its full path here, while FromSvgFile adds the asset root itself.
    if (resourcePath.size() > 4 && resourcePath.substr(resourcePath.size() - 4) == ".png")
        s = Sprite::FromPngFile(_root + "/" + resourcePath);
    else
        s = Sprite::FromSvgFile(resourcePath);
    // Invalid sprites are stored as well, so a missing file is logged once and not looked for
    // again.
    _sprites[resourcePath] = s;
    return s;
}

SpritePtr SpriteLibrary::GetOrCreate(const std::string& key, const std::function<SpritePtr()>& make) {
    if (auto it = _sprites.find(key); it != _sprites.end()) return it->second;
    auto s = make();
    // Looked up afresh after make returns, so make may itself ask the library for other sprites. A
    // null result is stored too, and make does not run again for that key.
    _sprites[key] = s;
    return s;
}

}  // namespace engine
