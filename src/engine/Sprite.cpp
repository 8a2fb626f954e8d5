#include "engine/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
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

// Size steps of 1/8 octave keep rasters sharp without one raster per pixel size.
int SizeStep(float pixelsPerUnit) {
    return static_cast<int>(std::ceil(std::log2(std::max(pixelsPerUnit, 1e-4f)) * 8.0f));
}
float StepScale(int step) { return std::pow(2.0f, step / 8.0f); }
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
size_t g_textureBytes = 0;
uint64_t g_frame = 1;
}  // namespace

Sprite::Sprite() { LiveSprites().insert(this); }
Sprite::~Sprite() {
    DropTextures();
    LiveSprites().erase(this);
}

void Sprite::DropTextures() {
    for (auto& [step, raster] : _textures) g_textureBytes -= raster.bytes;
    _textures.clear();
}

void Sprite::DropAllTextures() {
    for (Sprite* s : LiveSprites()) s->DropTextures();
}

void Sprite::SetTextureBudget(size_t bytes) { g_textureBudget = bytes; }
size_t Sprite::TextureBudget() { return g_textureBudget; }
size_t Sprite::TextureBytes() { return g_textureBytes; }

void Sprite::TrimTextures() {
    const uint64_t frame = g_frame++;
    if (g_textureBytes <= g_textureBudget) return;
    struct Entry {
        uint64_t lastUse;
        Sprite* sprite;
        int step;
    };
    std::vector<Entry> entries;
    for (Sprite* s : LiveSprites())
        for (const auto& [step, raster] : s->_textures)
            if (raster.lastUse < frame) entries.push_back({raster.lastUse, s, step});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    for (const Entry& e : entries) {
        if (g_textureBytes <= g_textureBudget) break;
        auto it = e.sprite->_textures.find(e.step);
        g_textureBytes -= it->second.bytes;
        e.sprite->_textures.erase(it);
    }
}

SpritePtr Sprite::FromSvgFile(const std::string& resourcePath) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_key = resourcePath;
    sprite->_kind = Kind::SvgText;
    const std::string full = SpriteLibrary::Instance().AssetRoot() + "/" + resourcePath;
    std::ifstream in(full, std::ios::binary);
    if (!in) {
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
    sprite->_nativeSize = SvgViewBoxSize(svg);
    sprite->_svg = std::move(svg);
    return sprite;
}

SpritePtr Sprite::FromPngFile(const std::string& path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_key = path;
    sprite->_kind = Kind::Png;
    sprite->_path = path;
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
            if (auto stored = RasterCache::Instance().Load(_svg, width, height)) return stored;
            SDL_RWops* rw = SDL_RWFromConstMem(_svg.data(), static_cast<int>(_svg.size()));
            SurfacePtr s(rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr);
            if (rw) SDL_RWclose(rw);  // null when memory ran out
            if (!s)
                Log::Error("Could not rasterise " + _key);
            else
                RasterCache::Instance().Store(_svg, *s);
            return s;
        }
        case Kind::Generator: return _generator ? _generator(width, height) : nullptr;
        case Kind::Png: return nullptr;
        case Kind::White: {
            SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
            if (s) SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
            return s;
        }
    }
    return nullptr;
}

SDL_Texture* Sprite::TextureFor(RenderDevice& device, float pixelsPerUnit) {
    const bool fixed = _kind == Kind::Png || _kind == Kind::White;
    const int step = fixed ? 0 : std::min(SizeStep(pixelsPerUnit), 8 * 3);  // at most 8x native
    if (auto it = _textures.find(step); it != _textures.end()) {
        it->second.lastUse = g_frame;
        return it->second.texture.get();
    }
    TexturePtr texture;
    size_t bytes = 0;
    if (_kind == Kind::Png) {
        if (_png) {
            texture = device.CreateTexture(_png.get());
            bytes = static_cast<size_t>(_png->w) * _png->h * 4;
        }
    } else {
        const float scale = fixed ? 1.0f : StepScale(step);
        const int w = std::max(1, static_cast<int>(std::ceil(_nativeSize.x * scale)));
        const int h = std::max(1, static_cast<int>(std::ceil(_nativeSize.y * scale)));
        auto surface = Rasterise(std::min(w, 4096), std::min(h, 4096));
        if (surface) {
            texture = device.CreateTexture(surface.get());
            bytes = static_cast<size_t>(surface->w) * surface->h * 4;
        }
    }
    SDL_Texture* raw = texture.get();
    g_textureBytes += bytes;
    _textures[step] = Raster{std::move(texture), bytes, g_frame};
    return raw;
}

SpriteLibrary& SpriteLibrary::Instance() {
    static SpriteLibrary library;
    return library;
}

SpritePtr SpriteLibrary::Get(const std::string& resourcePath) {
    if (auto it = _sprites.find(resourcePath); it != _sprites.end()) return it->second;
    SpritePtr s;
    if (resourcePath.size() > 4 && resourcePath.substr(resourcePath.size() - 4) == ".png")
        s = Sprite::FromPngFile(_root + "/" + resourcePath);
    else
        s = Sprite::FromSvgFile(resourcePath);
    _sprites[resourcePath] = s;
    return s;
}

SpritePtr SpriteLibrary::GetOrCreate(const std::string& key, const std::function<SpritePtr()>& make) {
    if (auto it = _sprites.find(key); it != _sprites.end()) return it->second;
    auto s = make();
    _sprites[key] = s;
    return s;
}

}  // namespace engine
