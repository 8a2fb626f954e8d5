#pragma once
// The drawing target: a window with a hardware renderer, or an in-memory surface with SDL's software
// renderer in headless mode. World space is the camera's: y up, origin at the screen's centre, the 9:16 layout
// area letterboxed into the target.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/SdlHandles.h"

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

    bool OpenWindow(const std::string& title, int width, int height, bool vsync);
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

    void Clear(Color color);
    void DrawTriangles(SDL_Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices);
    // A textured quad given its four world corners (lower-left, lower-right, upper-right, upper-left).
    void DrawQuad(SDL_Texture* texture, const Vec2 corners[4], Color color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
    void Present();
    TexturePtr CreateTexture(SDL_Surface* surface);
    // The last drawn frame as an RGBA surface.
    SurfacePtr ReadPixels() const;
    bool SavePng(const std::string& path) const;
    void ToggleFullscreen();
    long DrawCallCount() const { return _drawCalls; }

private:
    bool _headless = false;
    WindowPtr _window;
    SurfacePtr _surface;  // headless target
    RendererPtr _renderer;
    int _outputW = 0, _outputH = 0;
    int _windowW = 0, _windowH = 0;
    float _pixelsPerUnit = 1;
    Vec2 _center{0, 0};
    long _drawCalls = 0;
    std::vector<SDL_Vertex> _scratch;
};

}  // namespace engine
