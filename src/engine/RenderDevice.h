#pragma once
// The drawing target: a window with a hardware renderer, or an in-memory surface with SDL's software
// renderer in headless mode. World space is the camera's: y up, origin at the screen's centre, the 9:16 layout
// area letterboxed into the target.
//
// A frame is recorded first and drawn afterwards, so the runtime can tell whether it differs from the picture
// on screen and leave a settled screen alone. Axis-aligned quads go through SDL's plain copy (its fastest path
// on every renderer), snapped to whole pixels and clipped to the output; the rest through geometry.
//
// The longest leading run of commands that stayed the same over the last frames is drawn once into a texture
// of the output's size and copied in, and only the commands after it are drawn. It starts over the opaque clear
// colour and comes first in draw order, so the picture is the very one drawing everything would give.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/SdlHandles.h"

#include <SDL_render.h>

namespace engine {

struct Vertex {
    Vec2 position;  // pixels
    Color color;
    Vec2 uv;
};

class RenderDevice {
public:
    RenderDevice() = default;
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // x, y: a screen position, or SDL_WINDOWPOS_CENTERED.
    bool OpenWindow(const std::string& title, int x, int y, int width, int height, bool vsync);
    // The window's icon from an SVG file; false (logged) when it cannot be read.
    bool SetWindowIcon(const std::string& svgPath);
    bool OpenHeadless(int width, int height);
    bool IsHeadless() const { return _headless; }
    SDL_Window* Window() const { return _window.get(); }
    SDL_Renderer* Renderer() const { return _renderer.get(); }

    // The world height the layout area shows, in world units (the layout's 1280 units at 0.01).
    static constexpr float WORLD_HEIGHT = 12.8f;
    static constexpr float WORLD_WIDTH = 7.2f;

    void UpdateViewport();
    int OutputWidth() const { return _outputW; }
    int OutputHeight() const { return _outputH; }
    float PixelsPerWorldUnit() const { return _pixelsPerUnit; }
    // Window pixels (as events report them) to world and back.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;  // window pixels
    Vec2 WorldToOutput(Vec2 world) const;  // renderer output pixels (HiDPI)

    // Starts recording a frame over this colour.
    void BeginFrame(Color clear);
    // Clears the target and draws what was recorded since BeginFrame.
    void DrawFrame();
    // Whether the recorded frame differs from the picture last drawn (or that picture is gone).
    bool FrameChanged() const { return _pictureLost || _signature != _drawnSignature; }
    // The picture on the target no longer shows the last drawn frame (a window exposed, a skipped frame).
    void InvalidatePicture() { _pictureLost = true; }
    bool PictureLost() const { return _pictureLost; }

    // Arbitrary triangles (recorded; drawn as given).
    void DrawTriangles(SDL_Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices);
    // A textured quad given its four world corners (lower-left, lower-right, upper-right, upper-left). A null
    // texture fills the quad with the colour.
    void DrawQuad(SDL_Texture* texture, const Vec2 corners[4], Color color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});

    // The leading commands are cached unless this is off (benchmarks draw every quad to compare with).
    bool cacheLayers = true;
    // The cached picture is gone (render targets lost): the next frame draws everything and caches anew.
    void DropCache();
    // How often leading commands were drawn into the cache, and how many the last frame took from it.
    long CacheBakes() const { return _cacheBakes; }
    size_t CachedCommands() const { return _cachedCommands; }
    // A quad as recorded: output pixels, lower-left, lower-right, upper-right, upper-left (y grows downwards).
    struct Quad {
        SDL_Texture* texture = nullptr;  // null: filled with the colour
        Vec2 corners[4];
        Vec2 uvMin, uvMax;
        SDL_Color color{255, 255, 255, 255};
        // The form it is drawn in: an upright quad as whole-pixel rectangles (clipped), else geometry.
        enum class Form { Hidden, Fill, Copy, Geometry } form = Form::Geometry;
        SDL_Rect src{}, dst{};
    };
    // The quads of the frame recorded last, cached or not.
    std::vector<Quad> RecordedQuads() const;
    // The colour the frame recorded last was cleared with.
    SDL_Color ClearColor() const { return _clear; }

    void Present();
    TexturePtr CreateTexture(SDL_Surface* surface);
    // Textures made from surfaces so far (rasters and texts; a new one costs an upload).
    uint64_t TexturesCreated() const { return _textureSerial; }
    // A new texture of this size holding pieces of source copied as they are (src rectangle to dst rectangle,
    // scaled where they differ), transparent elsewhere; null where the renderer cannot draw into textures.
    // Only between frames: it draws at once.
    struct Piece {
        SDL_Rect src, dst;
    };
    TexturePtr Compose(SDL_Texture* source, int width, int height, const Piece* pieces, size_t count);
    // The last drawn frame as an RGBA surface.
    SurfacePtr ReadPixels() const;
    bool SavePng(const std::string& path) const;
    void ToggleFullscreen();
    // Draw calls sent to SDL by the last DrawFrame (quads left out as off-screen do not count).
    long DrawCallCount() const { return _drawCalls; }
    long FramesDrawn() const { return _framesDrawn; }

private:
    struct Command : Quad {
        uint64_t hash = 0;                                                      // what it puts on the target
        int firstVertex = -1, vertexCount = 0, firstIndex = 0, indexCount = 0;  // recorded triangles
    };
    void Mix(uint64_t value);
    void Shape(Command& c) const;
    static uint64_t HashOf(const Command& c);
    void Push(const Command& c);
    void CompareWithLastFrame();
    static size_t UnchangedRun(const std::vector<int>& counts, int frames);
    size_t DrawCachedRun();
    uint64_t PixelsOf(size_t from, size_t to) const;  // what the commands in [from, to) cover
    // Draws the commands [from, count) into the cache, which holds those before `from` already (0: anew).
    bool Bake(size_t from, size_t count);
    void Clear();
    void Run(const Command* begin, const Command* end);
    void RunQuad(const Command& c);

    bool _headless = false;
    WindowPtr _window;
    SurfacePtr _surface;  // headless target
    RendererPtr _renderer;
    int _outputW = 0, _outputH = 0;
    int _windowW = 0, _windowH = 0;
    float _pixelsPerUnit = 1;
    Vec2 _center{0, 0};
    long _drawCalls = 0;
    long _framesDrawn = 0;
    uint64_t _textureSerial = 0;

    SDL_Color _clear{0, 0, 0, 255};
    std::vector<Command> _commands;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    uint64_t _targetKey = 0;  // clear colour and output size of this frame

    // The leading commands drawn into the cache texture, and what each put on the target.
    TexturePtr _cache;
    std::vector<uint64_t> _cachedHashes;
    uint64_t _cachedKey = 0;
    bool _noTargets = false;  // the renderer cannot draw into textures: everything is drawn directly
    long _cacheBakes = 0;
    size_t _cachedCommands = 0;
    // The commands of the frame recorded before, and for how many frames in a row each leading one stayed.
    std::vector<uint64_t> _lastHashes;
    uint64_t _lastKey = 0;
    std::vector<int> _unchangedFrames;
    std::vector<int> _unchangedDrawnFrames;  // the same, counting only frames that were drawn
    bool _compared = false;
    uint64_t _signature = 0, _drawnSignature = 0;
    bool _pictureLost = true;
};

}  // namespace engine
