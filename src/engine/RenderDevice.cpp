#include "engine/RenderDevice.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Hash.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

// Textures go before the renderer that made them, and the renderer before the surface or window it
// draws to.
RenderDevice::~RenderDevice() {
    Sprite::DropAllTextures();
    _cache.reset();
    _renderer.reset();
    _surface.reset();
    _window.reset();
}

bool RenderDevice::OpenWindow(const std::string& title, int x, int y, int width, int height, bool vsync) {
    _headless = false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    _window.reset(
        SDL_CreateWindow(title.c_str(), x, y, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) {
        Log::Error(std::string("Could not open the window: ") + SDL_GetError());
        return false;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, flags));
    if (!_renderer) _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!_renderer) {
        Log::Error(std::string("Could not create a renderer: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
    UpdateViewport();
    return true;
}

bool RenderDevice::SetWindowIcon(const std::string& svgPath) {
    if (!_window) return false;
    // Window managers scale the icon down for their task lists; 128 px is enough for any of them.
    constexpr int ICON_SIZE = 128;
    SDL_RWops* file = SDL_RWFromFile(svgPath.c_str(), "rb");
    SurfacePtr icon(file ? IMG_LoadSizedSVG_RW(file, ICON_SIZE, ICON_SIZE) : nullptr);
    if (file) SDL_RWclose(file);
    if (!icon) {
        Log::Warning("No window icon from " + svgPath + ": " + SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(_window.get(), icon.get());
    return true;
}

bool RenderDevice::OpenHeadless(int width, int height) {
    _headless = true;
    _surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!_surface) {
        Log::Error(std::string("Could not create the frame surface: ") + SDL_GetError());
        return false;
    }
    _renderer.reset(SDL_CreateSoftwareRenderer(_surface.get()));
    if (!_renderer) {
        Log::Error(std::string("Could not create the software renderer: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
    UpdateViewport();
    return true;
}

// The smaller of the two scales wins, so the whole layout area stays visible. An output of 1080 x
// 2400 gives min(150, 187.5) = 150 pixels per unit: the area is 1920 pixels high, with 240 left
// over above and below.
void RenderDevice::UpdateViewport() {
    if (_headless) {
        _outputW = _windowW = _surface->w;
        _outputH = _windowH = _surface->h;
    } else {
        SDL_GetRendererOutputSize(_renderer.get(), &_outputW, &_outputH);
        SDL_GetWindowSize(_window.get(), &_windowW, &_windowH);
    }
    // Letterbox the 9:16 layout area into the output.
    _pixelsPerUnit = std::min(_outputW / WORLD_WIDTH, _outputH / WORLD_HEIGHT);
    _center = {_outputW / 2.0f, _outputH / 2.0f};
}

Vec2 RenderDevice::WorldToOutput(Vec2 world) const {
    return {_center.x + world.x * _pixelsPerUnit, _center.y - world.y * _pixelsPerUnit};
}

// On a HiDPI display the output has more pixels than the window: 1440 against 720 gives a factor
// of 0.5. A size of zero falls back to 1 instead of dividing by it.
Vec2 RenderDevice::WorldToScreen(Vec2 world) const {
    const Vec2 out = WorldToOutput(world);
    const float sx = _outputW > 0 ? static_cast<float>(_windowW) / _outputW : 1;
    const float sy = _outputH > 0 ? static_cast<float>(_windowH) / _outputH : 1;
    return {out.x * sx, out.y * sy};
}

// Undoes WorldToScreen step by step in reverse: window to output pixels first, then the centre and
// the scale, with y flipped again.
Vec2 RenderDevice::ScreenToWorld(Vec2 screen) const {
    const float sx = _windowW > 0 ? static_cast<float>(_outputW) / _windowW : 1;
    const float sy = _windowH > 0 ? static_cast<float>(_outputH) / _windowH : 1;
    const Vec2 out{screen.x * sx, screen.y * sy};
    return {(out.x - _center.x) / _pixelsPerUnit, (_center.y - out.y) / _pixelsPerUnit};
}

namespace {
SDL_Color ToSdl(const Color& c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}
uint64_t Bits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
uint64_t Bits(SDL_Color c) {
    return static_cast<uint64_t>(c.r) | static_cast<uint64_t>(c.g) << 8 | static_cast<uint64_t>(c.b) << 16 |
           static_cast<uint64_t>(c.a) << 24;
}
uint64_t Serial(SDL_Texture* texture) {
    return texture ? reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture)) : 0;
}
// Output pixels a quad edge lands on: every quad rounds its edges the same way, so neighbours (the pieces of a
// nine-slice) meet without a gap or an overlap.
int Snap(float v) { return static_cast<int>(std::floor(v + 0.5f)); }
constexpr float AXIS_EPSILON = 1e-3f;
// Pictures are rasterised at the size they are drawn, yet where a rectangle lands decides whether its snapped
// edges span a pixel more or less. Within one pixel the copy is made 1:1 (SDL's plain blit, not its scaler): the
// source takes a texel more or less, or a picture copied whole one pixel wider than its raster loses that pixel
// at its far edge.
void FitOneToOne(int& sourceStart, int& sourceLength, int& targetLength, int textureLength) {
    if (std::abs(sourceLength - targetLength) > 1) return;
    if (targetLength > textureLength) {
        if (sourceLength != textureLength || targetLength != textureLength + 1) return;
        targetLength = textureLength;
    }
    sourceStart = std::clamp(sourceStart, 0, textureLength - targetLength);
    sourceLength = targetLength;
}
// FNV-1a over 64-bit words: enough to tell one frame from another.
constexpr uint64_t HASH_SEED = hash::SEED;
using hash::Mixed;
// Leading commands that stayed the same this many frames are cached when nothing cached can be used; a cache
// that still holds grows only over commands that stayed 1.5 s, so neither a pulse resting at its turn nor a
// clock ticking once a second makes it redraw twice per change.
constexpr int SETTLE_FRAMES = 2;
constexpr int GROW_FRAMES = 90;
// Leading commands that stayed the same over this many drawn frames in a row (something after them kept
// changing, as a dragged piece or a played level does) are worth caching at once: the one frame that bakes
// them costs about a frame drawn without the cache, and each frame after it saves them. A screen where only a
// clock ticks draws no frame between ticks, so it does not grow past the clock.
constexpr int GROW_DRAWN_FRAMES = 2;
constexpr int MAX_COUNTED_FRAMES = 1 << 20;
}  // namespace

void RenderDevice::Mix(uint64_t value) { _signature = Mixed(_signature, value); }

void RenderDevice::BeginFrame(Color clear) {
    CompareWithLastFrame();  // a frame left undrawn still counts as one more frame its commands stayed
    _commands.clear();
    _vertices.clear();
    _indices.clear();
    _compared = false;
    _clear = ToSdl(clear.WithAlpha(1));
    // Width fills the upper 32 bits and height the lower. A new size or clear colour changes the
    // key, which resets the unchanged counts and makes the cache unusable.
    _targetKey =
        Mixed(Mixed(HASH_SEED, Bits(_clear)), static_cast<uint64_t>(_outputW) << 32 | static_cast<uint32_t>(_outputH));
    // Starting from the key lets a frame without commands still differ when only the colour or the
    // size did.
    _signature = _targetKey;
}

void RenderDevice::Shape(Command& c) const {
    const Vec2* p = c.corners;  // lower-left, lower-right, upper-right, upper-left (y grows downwards)
    const bool upright = std::abs(p[0].y - p[1].y) < AXIS_EPSILON && std::abs(p[2].y - p[3].y) < AXIS_EPSILON &&
                         std::abs(p[0].x - p[3].x) < AXIS_EPSILON && std::abs(p[1].x - p[2].x) < AXIS_EPSILON &&
                         p[1].x > p[0].x && p[0].y > p[3].y;
    if (!upright) {
        c.form = Command::Form::Geometry;
        return;
    }
    c.form = Command::Form::Hidden;
    const int x0 = Snap(p[0].x), x1 = Snap(p[1].x), y0 = Snap(p[3].y), y1 = Snap(p[0].y);
    if (x1 <= x0 || y1 <= y0 || c.color.a == 0) return;
    // Clipped here: SDL scales a quad that crosses the output's edge into a temporary surface first.
    const int cx0 = std::max(x0, 0), cy0 = std::max(y0, 0);
    const int cx1 = std::min(x1, _outputW), cy1 = std::min(y1, _outputH);
    if (cx1 <= cx0 || cy1 <= cy0) return;
    c.dst = {cx0, cy0, cx1 - cx0, cy1 - cy0};
    if (!c.texture) {
        c.form = Command::Form::Fill;
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th);
    // The texels under the clipped rectangle.
    const float u0 = c.uvMin.x * tw, u1 = c.uvMax.x * tw, v0 = c.uvMin.y * th, v1 = c.uvMax.y * th;
    const float du = (u1 - u0) / static_cast<float>(x1 - x0), dv = (v1 - v0) / static_cast<float>(y1 - y0);
    const int sx0 = Snap(u0 + du * static_cast<float>(cx0 - x0)), sx1 = Snap(u0 + du * static_cast<float>(cx1 - x0));
    const int sy0 = Snap(v0 + dv * static_cast<float>(cy0 - y0)), sy1 = Snap(v0 + dv * static_cast<float>(cy1 - y0));
    if (sx1 <= sx0 || sy1 <= sy0) return;
    c.src = {sx0, sy0, sx1 - sx0, sy1 - sy0};
    FitOneToOne(c.src.x, c.src.w, c.dst.w, tw);
    FitOneToOne(c.src.y, c.src.h, c.dst.h, th);
    c.form = Command::Form::Copy;
}

uint64_t RenderDevice::HashOf(const Command& c) {
    // What reaches the target, not the exact float position: a picture that moved by less than a pixel
    // looks the same.
    uint64_t hash = HASH_SEED;
    auto mix = [&](uint64_t v) { hash = Mixed(hash, v); };
    // Packs four 16-bit fields, x lowest and h highest. The cast to uint16_t comes first so that a
    // negative value cannot spread its sign bits over the other fields.
    auto rect = [](const SDL_Rect& r) {
        return static_cast<uint64_t>(static_cast<uint16_t>(r.x)) |
               static_cast<uint64_t>(static_cast<uint16_t>(r.y)) << 16 |
               static_cast<uint64_t>(static_cast<uint16_t>(r.w)) << 32 |
               static_cast<uint64_t>(static_cast<uint16_t>(r.h)) << 48;
    };
    mix(static_cast<uint64_t>(c.form));
    switch (c.form) {
        case Command::Form::Hidden: break;
        case Command::Form::Fill:
            mix(rect(c.dst));
            mix(Bits(c.color));
            break;
        case Command::Form::Copy:
            mix(Serial(c.texture));
            mix(rect(c.dst));
            mix(rect(c.src));
            mix(Bits(c.color));
            break;
        // Geometry is drawn at its exact corners, so here a move of less than a pixel does count
        // as a change.
        case Command::Form::Geometry:
            mix(Serial(c.texture));
            for (const Vec2& p : c.corners) mix(Bits(p.x) << 32 | Bits(p.y));
            mix(Bits(c.uvMin.x) << 32 | Bits(c.uvMin.y));
            mix(Bits(c.uvMax.x) << 32 | Bits(c.uvMax.y));
            mix(Bits(c.color));
            break;
    }
    return hash;
}

// The signature and the list have to grow together, or FrameChanged would miss a command.
void RenderDevice::Push(const Command& c) {
    Mix(c.hash);
    _commands.push_back(c);
}

// Only the texture's pointer is recorded, so the texture has to live until the frame has been
// drawn.
void RenderDevice::DrawQuad(SDL_Texture* texture, const Vec2 corners[4], Color color, Vec2 uvMin, Vec2 uvMax) {
    Command c;
    c.texture = texture;
    for (int i = 0; i < 4; ++i) c.corners[i] = WorldToOutput(corners[i]);
    c.uvMin = uvMin;
    c.uvMax = uvMax;
    c.color = ToSdl(color);
    Shape(c);
    // Left out before hashing, so something moving off-screen neither changes the signature nor
    // interrupts the unchanged leading run.
    if (c.form == Command::Form::Hidden) return;
    c.hash = HashOf(c);
    Push(c);
}

// Positions are taken as output pixels, without WorldToOutput, and nothing is snapped or clipped.
void RenderDevice::DrawTriangles(SDL_Texture* texture, const std::vector<Vertex>& vertices,
                                 const std::vector<int>& indices) {
    Command c;
    c.texture = texture;
    // Offsets rather than pointers, because the shared vectors may reallocate as the frame grows.
    // A value of 0 or more also marks the command as triangles; quads keep -1.
    c.firstVertex = static_cast<int>(_vertices.size());
    c.vertexCount = static_cast<int>(vertices.size());
    c.firstIndex = static_cast<int>(_indices.size());
    c.indexCount = static_cast<int>(indices.size());
    uint64_t hash = Mixed(HASH_SEED, Serial(texture));
    for (const Vertex& v : vertices) {
        SDL_Vertex s;
        s.position = {v.position.x, v.position.y};
        s.color = ToSdl(v.color);
        s.tex_coord = {v.uv.x, v.uv.y};
        hash = Mixed(hash, Bits(s.position.x) << 32 | Bits(s.position.y));
        hash = Mixed(hash, Bits(s.tex_coord.x) << 32 | Bits(s.tex_coord.y));
        hash = Mixed(hash, Bits(s.color));
        _vertices.push_back(s);
    }
    for (int i : indices) hash = Mixed(hash, static_cast<uint64_t>(i));
    // Indices stay relative to this call's own first vertex, since Run passes a pointer to that
    // vertex as the base.
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    c.hash = hash;
    Push(c);
}

// Copies just the Quad part of each command; triangles are skipped.
std::vector<RenderDevice::Quad> RenderDevice::RecordedQuads() const {
    std::vector<Quad> quads;
    for (const Command& c : _commands)
        if (c.firstVertex < 0) quads.push_back(c);
    return quads;
}

void RenderDevice::CompareWithLastFrame() {
    if (_compared) return;
    _compared = true;
    size_t same = 0;
    if (_targetKey == _lastKey)
        while (same < _commands.size() && same < _lastHashes.size() && _commands[same].hash == _lastHashes[same])
            ++same;
    _unchangedFrames.resize(_commands.size(), 0);
    _unchangedDrawnFrames.resize(_commands.size(), 0);
    for (size_t i = 0; i < _commands.size(); ++i) {
        _unchangedFrames[i] = i < same ? std::min(_unchangedFrames[i] + 1, MAX_COUNTED_FRAMES) : 0;
        if (i >= same) _unchangedDrawnFrames[i] = 0;
    }
    _lastHashes.resize(_commands.size());
    for (size_t i = 0; i < _commands.size(); ++i) _lastHashes[i] = _commands[i].hash;
    _lastKey = _targetKey;
}

size_t RenderDevice::UnchangedRun(const std::vector<int>& counts, int frames) {
    // A command counts only as long as every one before it did, so the counts never grow along the list.
    size_t n = 0;
    while (n < counts.size() && counts[n] >= frames) ++n;
    return n;
}

uint64_t RenderDevice::PixelsOf(size_t from, size_t to) const {
    uint64_t pixels = 0;
    for (size_t i = from; i < to; ++i)
        if (_commands[i].form == Command::Form::Fill || _commands[i].form == Command::Form::Copy)
            pixels += static_cast<uint64_t>(_commands[i].dst.w) * static_cast<uint64_t>(_commands[i].dst.h);
    return pixels;
}

// The unchanged counts are kept, so the next DrawFrame can fill a new cache at once.
void RenderDevice::DropCache() {
    _cache.reset();
    _cachedHashes.clear();
}

void RenderDevice::Clear() {
    SDL_SetRenderDrawColor(_renderer.get(), _clear.r, _clear.g, _clear.b, 255);
    SDL_RenderClear(_renderer.get());
}

void RenderDevice::DrawFrame() {
    CompareWithLastFrame();
    for (size_t i = 0; i < _unchangedDrawnFrames.size(); ++i)
        if (_unchangedFrames[i] > 0)
            _unchangedDrawnFrames[i] = std::min(_unchangedDrawnFrames[i] + 1, MAX_COUNTED_FRAMES);
    _drawCalls = 0;
    const size_t from = cacheLayers && !_noTargets ? DrawCachedRun() : 0;
    if (from == 0) Clear();
    Run(_commands.data() + from, _commands.data() + _commands.size());
    _cachedCommands = from;
    _drawnSignature = _signature;
    _pictureLost = false;
    ++_framesDrawn;
}

size_t RenderDevice::DrawCachedRun() {
    const size_t cached = _cachedHashes.size();
    const bool holds = _cache && cached > 0 && _cachedKey == _targetKey && cached <= _commands.size() &&
                       std::equal(_cachedHashes.begin(), _cachedHashes.end(), _commands.begin(),
                                  [](uint64_t h, const Command& c) { return h == c.hash; });
    const size_t settled = UnchangedRun(_unchangedFrames, GROW_FRAMES);
    const size_t drawn = UnchangedRun(_unchangedDrawnFrames, GROW_DRAWN_FRAMES);
    size_t run = cached;
    if (!holds) {
        run = std::max(settled, drawn);
        if (run == 0) run = UnchangedRun(_unchangedFrames, SETTLE_FRAMES);
    } else {
        run = std::max(cached, settled);
        // Growing draws what it adds into the cache once more, a switch of target: worth it when what it adds
        // is a fair share of it.
        if (drawn > run && PixelsOf(run, drawn) * 4 >= PixelsOf(0, drawn)) run = drawn;
    }
    if (run == 0) return 0;
    // A cache that holds grows by drawing only what it adds over the picture it has.
    if ((!holds || run != cached) && !Bake(holds ? cached : 0, run)) return 0;
    SDL_RenderCopy(_renderer.get(), _cache.get(), nullptr, nullptr);
    ++_drawCalls;
    return run;
}

bool RenderDevice::Bake(size_t from, size_t count) {
    int w = 0, h = 0;
    if (_cache) SDL_QueryTexture(_cache.get(), nullptr, nullptr, &w, &h);
    if (!_cache || w != _outputW || h != _outputH) {
        from = 0;
        _cache.reset(
            SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _outputW, _outputH));
        // Copied over the whole target, as it is: it is opaque and holds the clear colour already.
        if (_cache) SDL_SetTextureBlendMode(_cache.get(), SDL_BLENDMODE_NONE);
    }
    _cachedHashes.resize(from);
    if (!_cache || SDL_SetRenderTarget(_renderer.get(), _cache.get()) != 0) {
        _cache.reset();
        _cachedHashes.clear();
        _noTargets = true;
        return false;
    }
    if (from == 0) Clear();
    Run(_commands.data() + from, _commands.data() + count);
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    for (size_t i = from; i < count; ++i) _cachedHashes.push_back(_commands[i].hash);
    _cachedKey = _targetKey;
    ++_cacheBakes;
    return true;
}

void RenderDevice::Run(const Command* begin, const Command* end) {
    for (const Command* c = begin; c != end; ++c) {
        if (c->firstVertex >= 0) {
            // Without indices SDL takes the vertices in order, three to a triangle.
            SDL_RenderGeometry(_renderer.get(), c->texture, _vertices.data() + c->firstVertex, c->vertexCount,
                               c->indexCount ? _indices.data() + c->firstIndex : nullptr, c->indexCount);
            ++_drawCalls;
        } else {
            RunQuad(*c);
        }
    }
}

void RenderDevice::RunQuad(const Command& c) {
    switch (c.form) {
        case Command::Form::Hidden: return;
        case Command::Form::Fill:
            SDL_SetRenderDrawColor(_renderer.get(), c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRect(_renderer.get(), &c.dst);
            ++_drawCalls;
            return;
        case Command::Form::Copy:
            // Colour and alpha belong to the texture, not to the call, so they are set before each
            // copy: another quad may have used the same texture with a different tint.
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_RenderCopy(_renderer.get(), c.texture, &c.src, &c.dst);
            ++_drawCalls;
            return;
        case Command::Form::Geometry: break;
    }
    const Vec2* p = c.corners;
    SDL_Vertex v[4];
    // The picture's v grows downwards, so the lower corners take uvMax.y and the upper ones
    // uvMin.y.
    const Vec2 uvs[4] = {
        {c.uvMin.x, c.uvMax.y}, {c.uvMax.x, c.uvMax.y}, {c.uvMax.x, c.uvMin.y}, {c.uvMin.x, c.uvMin.y}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = {p[i].x, p[i].y};
        v[i].color = c.color;
        v[i].tex_coord = {uvs[i].x, uvs[i].y};
    }
    // Two triangles that share the diagonal from lower-left to upper-right.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer.get(), c.texture, v, 4, indices, 6);
    ++_drawCalls;
}

void RenderDevice::Present() { SDL_RenderPresent(_renderer.get()); }

// The surface stays the caller's; a failure gives a null texture.
TexturePtr RenderDevice::CreateTexture(SDL_Surface* surface) {
    TexturePtr t(SDL_CreateTextureFromSurface(_renderer.get(), surface));
    if (!t) return t;
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    // A serial, not the address, tells frames apart: a new raster may reuse a freed texture's address.
    SDL_SetTextureUserData(t.get(), reinterpret_cast<void*>(static_cast<uintptr_t>(++_textureSerial)));
    return t;
}

TexturePtr RenderDevice::Compose(SDL_Texture* source, int width, int height, const Piece* pieces, size_t count) {
    if (_noTargets || !source || width <= 0 || height <= 0) return nullptr;
    SDL_Renderer* r = _renderer.get();
    TexturePtr t(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    if (!t || SDL_SetRenderTarget(r, t.get()) != 0) return nullptr;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    for (size_t i = 0; i < count; ++i)
        if (pieces[i].src.w > 0 && pieces[i].src.h > 0 && pieces[i].dst.w > 0 && pieces[i].dst.h > 0)
            SDL_RenderCopy(r, source, &pieces[i].src, &pieces[i].dst);
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetRenderTarget(r, previous);
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureUserData(t.get(), reinterpret_cast<void*>(static_cast<uintptr_t>(++_textureSerial)));
    return t;
}

// In a window, call this after DrawFrame and before Present: SDL leaves the back buffer undefined
// once it is presented.
SurfacePtr RenderDevice::ReadPixels() const {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, _outputW, _outputH, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return out;
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
        Log::Error(std::string("Could not read the frame: ") + SDL_GetError());
        return nullptr;
    }
    return out;
}

bool RenderDevice::SavePng(const std::string& path) const {
    auto pixels = ReadPixels();
    if (!pixels) return false;
    if (IMG_SavePNG(pixels.get(), path.c_str()) != 0) {
        Log::Error("Could not write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

void RenderDevice::ToggleFullscreen() {
    // Headless mode has no window to switch.
    if (!_window) return;
    const bool full = SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(_window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The switch changes the output size, and the scale and centre must follow before the next
    // frame is recorded.
    UpdateViewport();
}

}  // namespace engine
