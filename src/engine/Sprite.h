#pragma once
// A picture that can be drawn at any size: SVG art (a file of the assets or text made by code), a PNG file, or
// pixels made by a generator function. Vector sources are rasterised at the pixel size they are drawn, so they
// stay sharp and every upright copy is a plain 1:1 copy; the rasters are cached by that size.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/SdlHandles.h"

#include <glm/vec4.hpp>

namespace engine {

class RenderDevice;

class Sprite {
public:
    using Generator = std::function<SurfacePtr(int width, int height)>;

    // resourcePath is relative to the assets folder, e.g. "art/icons/key.svg".
    static std::shared_ptr<Sprite> FromSvgFile(const std::string& resourcePath);
    static std::shared_ptr<Sprite> FromSvgText(std::string key, std::string svg);
    static std::shared_ptr<Sprite> FromPngFile(const std::string& path);
    static std::shared_ptr<Sprite> FromGenerator(std::string key, Vec2 nativeSize, Generator generator);
    // A plain white square (tinted by the image colour).
    static std::shared_ptr<Sprite> White();

    const std::string& Key() const { return _key; }
    Vec2 NativeSize() const { return _nativeSize; }
    // Nine-slice borders in native units: left, bottom, right, top.
    glm::vec4 border{0, 0, 0, 0};
    Sprite& SetBorder(float left, float bottom, float right, float top) {
        border = {left, bottom, right, top};
        return *this;
    }
    bool Loaded() const { return _valid; }

    Sprite();
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    // Drops the textures of every sprite; the render device calls this before it goes away.
    static void DropAllTextures();

    // A texture for drawing the whole picture over this many output pixels. A size held for two frames in a row
    // gets its own raster; a size in motion (a tween) or past this frame's rasterising allowance borrows the
    // nearest raster made already, unless that is far too small to stretch.
    SDL_Texture* TextureFor(RenderDevice& device, Vec2 pixelSize);
    // The picture as a nine-slice over width x height pixels, its borders (left, bottom, right, top) that many
    // pixels wide and cut from its raster of rasterSize: composed once into a texture of its own, so it is one
    // 1:1 copy instead of nine pieces, five of them stretched. Null while that size is in motion, past this
    // frame's allowance, or where the renderer cannot compose: the pieces are drawn then.
    SDL_Texture* SlicedTextureFor(RenderDevice& device, Vec2 rasterSize, int width, int height, const int borders[4]);
    void DropTextures();
    // A plain colour: drawn as a filled rectangle, no texture needed.
    bool IsPlainColour() const { return _kind == Kind::White; }

    // Rasters of every sprite share one byte budget: past it, the ones used longest ago go (never one drawn
    // in the current frame; it is made again when next drawn). The runtime calls TrimTextures after each frame.
    static void SetTextureBudget(size_t bytes);
    static size_t TextureBudget();
    static size_t TextureBytes();
    static void TrimTextures();
    // Output pixels of new rasters a frame may make for pictures that already have one to borrow, so a resize
    // or a new scale is spread over a few frames instead of stalling one.
    static void SetRasterAllowance(size_t pixels);

private:
    enum class Kind { SvgText, Png, Generator, White };
    SurfacePtr Rasterise(int width, int height) const;
    SDL_Texture* Make(RenderDevice& device, int width, int height);
    // Whether a size asked for now was asked for in the frame before too (one in motion changes every frame).
    bool Held(uint64_t key);

    std::string _key;
    Kind _kind = Kind::White;
    std::string _svg;
    std::string _path;
    Generator _generator;
    Vec2 _nativeSize{1, 1};
    bool _valid = true;
    SurfacePtr _png;
    struct Raster {
        TexturePtr texture;
        size_t bytes = 0;
        uint64_t lastUse = 0;  // frame number of the trim clock
    };
    std::map<uint64_t, Raster> _textures;  // by pixel size
    std::map<uint64_t, Raster> _slices;    // composed nine-slices, by size and borders
    SDL_Texture* Keep(std::map<uint64_t, Raster>& rasters, uint64_t key, TexturePtr texture, size_t bytes);
    // Sizes asked for lately, and the frame each was first and last asked for in a row.
    struct Wish {
        uint64_t first = 0, last = 0;
    };
    std::map<uint64_t, Wish> _wishes;
    // The smallest raster at least this size, else the largest; null if there is none.
    std::map<uint64_t, Raster>::iterator Nearest(int width, int height);
};

using SpritePtr = std::shared_ptr<Sprite>;

// Sprites by key, so each picture is loaded once per process.
class SpriteLibrary {
public:
    static SpriteLibrary& Instance();
    SpritePtr Get(const std::string& resourcePath);  // SVG or PNG file of the assets, cached
    SpritePtr GetOrCreate(const std::string& key, const std::function<SpritePtr()>& make);
    void SetAssetRoot(std::string root) { _root = std::move(root); }
    const std::string& AssetRoot() const { return _root; }
    void Clear() { _sprites.clear(); }

private:
    std::string _root = "assets";
    std::map<std::string, SpritePtr> _sprites;
};

}  // namespace engine
