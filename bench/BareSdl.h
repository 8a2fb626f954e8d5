#pragma once
// The floor the engine's frames are measured against: the same quads drawn by a plain loop over SDL on its
// fastest paths (a filled rectangle, or a copy snapped to whole pixels and clipped to the output; geometry
// only for a turned quad), with every rectangle worked out beforehand (by the engine's recording of the
// frame) and nothing cached. Beside it, the references a cached or 1:1 frame is fairly set against: the same loop
// given the engine's cache (one copy of the leading quads drawn once, then the rest), and the 1:1 floor (every
// copy from a texture made at the size it is drawn, so none goes through SDL's scaler).
#include <SDL.h>

#include <memory>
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

// What the engine draws this frame for the bare loop to draw again: every quad, and the frame's clear colour.
// A loop given a cache copies it whole over the target and draws only the quads from `from` on.
struct Frame {
    std::vector<Quad> quads;
    SDL_Color clear{};
    std::shared_ptr<SDL_Texture> cache;
    size_t from = 0;
    std::vector<std::shared_ptr<SDL_Texture>> owned;  // textures made for the 1:1 floor
};

inline Frame Capture(engine::Runtime& rt) {
    engine::RenderDevice& device = rt.Device();
    const bool cached = device.cacheLayers;
    device.cacheLayers = false;
    rt.Render();
    device.cacheLayers = cached;
    Frame frame;
    frame.quads = FromRecorded(device.RecordedQuads());
    frame.clear = device.ClearColor();
    return frame;
}

// The quads from `from` on, each through the fast call that fits it.
inline void DrawQuads(SDL_Renderer* renderer, const std::vector<Quad>& quads, size_t from) {
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    for (size_t i = from; i < quads.size(); ++i) {
        const Quad& q = quads[i];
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

inline void Draw(SDL_Renderer* renderer, SDL_Color clear, const std::vector<Quad>& quads, size_t from = 0) {
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer);
    DrawQuads(renderer, quads, from);
}

inline void Draw(SDL_Renderer* renderer, const Frame& frame) {
    if (!frame.cache) return Draw(renderer, frame.clear, frame.quads);
    SDL_RenderCopy(renderer, frame.cache.get(), nullptr, nullptr);
    DrawQuads(renderer, frame.quads, frame.from);
}

// The share of copied pixels that SDL copies 1:1 (source and target of one size) rather than scaling.
inline double OneToOneShare(const std::vector<Quad>& quads) {
    double all = 0, plain = 0;
    for (const Quad& q : quads) {
        if (!q.upright || !q.texture) continue;
        const double pixels = static_cast<double>(q.dst.w) * q.dst.h;
        all += pixels;
        if (q.src.w == q.dst.w && q.src.h == q.dst.h) plain += pixels;
    }
    return all > 0 ? plain / all : 1;
}

inline std::shared_ptr<SDL_Texture> TargetTexture(SDL_Renderer* renderer, int w, int h, SDL_BlendMode blend) {
    std::shared_ptr<SDL_Texture> t(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h), SDL_DestroyTexture);
    if (t) SDL_SetTextureBlendMode(t.get(), blend);
    return t;
}

// The frame with every scaled copy taken from a texture of its own made at the size it is drawn.
inline Frame OneToOne(SDL_Renderer* renderer, Frame frame) {
    for (Quad& q : frame.quads) {
        if (!q.upright || !q.texture || (q.src.w == q.dst.w && q.src.h == q.dst.h)) continue;
        auto exact = TargetTexture(renderer, q.dst.w, q.dst.h, SDL_BLENDMODE_BLEND);
        if (!exact || SDL_SetRenderTarget(renderer, exact.get()) != 0) continue;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(q.texture, &blend);
        SDL_SetTextureBlendMode(q.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(q.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(q.texture, 255);
        SDL_RenderCopy(renderer, q.texture, &q.src, nullptr);
        SDL_SetTextureBlendMode(q.texture, blend);
        SDL_SetRenderTarget(renderer, nullptr);
        q.texture = exact.get();
        q.src = {0, 0, q.dst.w, q.dst.h};
        frame.owned.push_back(std::move(exact));
    }
    return frame;
}

// The frame given a cache as the engine's: its first `count` quads drawn once into a texture of the output's size.
inline Frame WithCache(SDL_Renderer* renderer, Frame frame, size_t count) {
    if (count == 0) return frame;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    frame.cache = TargetTexture(renderer, w, h, SDL_BLENDMODE_NONE);
    if (!frame.cache || SDL_SetRenderTarget(renderer, frame.cache.get()) != 0) {
        frame.cache.reset();
        return frame;
    }
    std::vector<Quad> leading(frame.quads.begin(), frame.quads.begin() + static_cast<long>(count));
    Draw(renderer, frame.clear, leading);
    SDL_SetRenderTarget(renderer, nullptr);
    frame.from = count;
    return frame;
}

}  // namespace bare
