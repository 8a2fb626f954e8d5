#include "engine/RenderDevice.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

RenderDevice::~RenderDevice() {
    Sprite::DropAllTextures();
    _renderer.reset();
    _surface.reset();
    _window.reset();
}

bool RenderDevice::OpenWindow(const std::string& title, int width, int height, bool vsync) {
    _headless = false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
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

Vec2 RenderDevice::WorldToScreen(Vec2 world) const {
    const Vec2 out = WorldToOutput(world);
    const float sx = _outputW > 0 ? static_cast<float>(_windowW) / _outputW : 1;
    const float sy = _outputH > 0 ? static_cast<float>(_windowH) / _outputH : 1;
    return {out.x * sx, out.y * sy};
}

Vec2 RenderDevice::ScreenToWorld(Vec2 screen) const {
    const float sx = _windowW > 0 ? static_cast<float>(_outputW) / _windowW : 1;
    const float sy = _windowH > 0 ? static_cast<float>(_outputH) / _windowH : 1;
    const Vec2 out{screen.x * sx, screen.y * sy};
    return {(out.x - _center.x) / _pixelsPerUnit, (_center.y - out.y) / _pixelsPerUnit};
}

void RenderDevice::Clear(Color c) {
    _drawCalls = 0;
    SDL_SetRenderDrawColor(_renderer.get(), static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                           static_cast<Uint8>(c.b * 255), 255);
    SDL_RenderClear(_renderer.get());
}

namespace {
SDL_Color ToSdl(const Color& c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}
}  // namespace

void RenderDevice::DrawTriangles(SDL_Texture* texture, const std::vector<Vertex>& vertices,
                                 const std::vector<int>& indices) {
    _scratch.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        _scratch[i].position = {vertices[i].position.x, vertices[i].position.y};
        _scratch[i].color = ToSdl(vertices[i].color);
        _scratch[i].tex_coord = {vertices[i].uv.x, vertices[i].uv.y};
    }
    SDL_RenderGeometry(_renderer.get(), texture, _scratch.data(), static_cast<int>(_scratch.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    ++_drawCalls;
}

void RenderDevice::DrawQuad(SDL_Texture* texture, const Vec2 corners[4], Color color, Vec2 uvMin, Vec2 uvMax) {
    SDL_Vertex v[4];
    const SDL_Color c = ToSdl(color);
    const Vec2 uvs[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = WorldToOutput(corners[i]);
        v[i].position = {p.x, p.y};
        v[i].color = c;
        v[i].tex_coord = {uvs[i].x, uvs[i].y};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer.get(), texture, v, 4, indices, 6);
    ++_drawCalls;
}

void RenderDevice::Present() { SDL_RenderPresent(_renderer.get()); }

TexturePtr RenderDevice::CreateTexture(SDL_Surface* surface) {
    TexturePtr t(SDL_CreateTextureFromSurface(_renderer.get(), surface));
    if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}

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
    if (!_window) return;
    const bool full = SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(_window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateViewport();
}

}  // namespace engine
