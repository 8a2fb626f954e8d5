#pragma once
// The floor the engine's frames are measured against: the same quads drawn by a plain loop over SDL on its
// fastest paths (a filled rectangle, or a copy snapped to whole pixels and clipped to the output; geometry
// only for a turned quad), with every rectangle worked out beforehand (by the engine's recording of the
// frame) and nothing cached.
#include <SDL.h>

#include <vector>

#include "engine/RenderDevice.h"
#include "engine/Runtime.h"

namespace bare {

struct Quad {
    SDL_Texture* texture = nullptr;
    SDL_Rect src{}, dst{};
    SDL_Color color{};
    bool upright = true;
    SDL_Vertex vertices[4]{};
};

// The recorded quads of an engine frame as SDL calls, in the rectangles the engine worked out for them.
inline std::vector<Quad> FromRecorded(const std::vector<engine::RenderDevice::Quad>& recorded) {
    using Form = engine::RenderDevice::Quad::Form;
    std::vector<Quad> out;
    for (const auto& r : recorded) {
        Quad q;
        q.texture = r.texture;
        q.color = r.color;
        q.upright = r.form != Form::Geometry;
        if (q.upright) {
            q.src = r.src;
            q.dst = r.dst;
        } else {
            const engine::Vec2* p = r.corners;
            const engine::Vec2 uv[4] = {
                {r.uvMin.x, r.uvMax.y}, {r.uvMax.x, r.uvMax.y}, {r.uvMax.x, r.uvMin.y}, r.uvMin};
            for (int i = 0; i < 4; ++i) q.vertices[i] = {{p[i].x, p[i].y}, r.color, {uv[i].x, uv[i].y}};
        }
        out.push_back(q);
    }
    return out;
}

// What the engine draws this frame for the bare loop to draw again: every quad, nothing cached, and the
// frame's clear colour.
struct Frame {
    std::vector<Quad> quads;
    SDL_Color clear{};
};

inline Frame Capture(engine::Runtime& rt) {
    engine::RenderDevice& device = rt.Device();
    const bool cached = device.cacheLayers;
    device.cacheLayers = false;
    rt.Render();
    device.cacheLayers = cached;
    return {FromRecorded(device.RecordedQuads()), device.ClearColor()};
}

inline void Draw(SDL_Renderer* renderer, SDL_Color clear, const std::vector<Quad>& quads) {
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer);
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    for (const Quad& q : quads) {
        if (!q.upright) {
            SDL_RenderGeometry(renderer, q.texture, q.vertices, 4, indices, 6);
        } else if (!q.texture) {
            SDL_SetRenderDrawColor(renderer, q.color.r, q.color.g, q.color.b, q.color.a);
            SDL_RenderFillRect(renderer, &q.dst);
        } else {
            SDL_SetTextureColorMod(q.texture, q.color.r, q.color.g, q.color.b);
            SDL_SetTextureAlphaMod(q.texture, q.color.a);
            SDL_RenderCopy(renderer, q.texture, &q.src, &q.dst);
        }
    }
}

}  // namespace bare
