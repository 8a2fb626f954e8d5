#pragma once
// The floor the engine's frames are measured against: the same quads drawn by a plain loop over SDL on its
// fastest paths (a filled rectangle, or a copy snapped to whole pixels and clipped to the output; geometry
// only for a turned quad), with every rectangle worked out beforehand and nothing cached.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/RenderDevice.h"

namespace bare {

struct Quad {
    SDL_Texture* texture = nullptr;
    SDL_Rect src{}, dst{};
    SDL_Color color{};
    bool upright = true;
    SDL_Vertex vertices[4]{};
};

inline int Snap(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

// The recorded quads of an engine frame as SDL calls, clipped to a w × h output; off-screen ones dropped.
inline std::vector<Quad> FromRecorded(const std::vector<engine::RenderDevice::Quad>& recorded, int w, int h) {
    std::vector<Quad> out;
    for (const auto& r : recorded) {
        const engine::Vec2* p = r.corners;
        Quad q;
        q.texture = r.texture;
        q.color = r.color;
        q.upright = std::abs(p[0].y - p[1].y) < 1e-3f && std::abs(p[2].y - p[3].y) < 1e-3f &&
                    std::abs(p[0].x - p[3].x) < 1e-3f && std::abs(p[1].x - p[2].x) < 1e-3f && p[1].x > p[0].x &&
                    p[0].y > p[3].y;
        if (!q.upright) {
            const engine::Vec2 uv[4] = {
                {r.uvMin.x, r.uvMax.y}, {r.uvMax.x, r.uvMax.y}, {r.uvMax.x, r.uvMin.y}, r.uvMin};
            for (int i = 0; i < 4; ++i) q.vertices[i] = {{p[i].x, p[i].y}, r.color, {uv[i].x, uv[i].y}};
            out.push_back(q);
            continue;
        }
        const int x0 = Snap(p[0].x), x1 = Snap(p[1].x), y0 = Snap(p[3].y), y1 = Snap(p[0].y);
        const int cx0 = std::max(x0, 0), cy0 = std::max(y0, 0), cx1 = std::min(x1, w), cy1 = std::min(y1, h);
        if (x1 <= x0 || y1 <= y0 || cx1 <= cx0 || cy1 <= cy0) continue;
        q.dst = {cx0, cy0, cx1 - cx0, cy1 - cy0};
        if (r.texture) {
            int tw = 0, th = 0;
            SDL_QueryTexture(r.texture, nullptr, nullptr, &tw, &th);
            const float u0 = r.uvMin.x * tw, du = (r.uvMax.x - r.uvMin.x) * tw / static_cast<float>(x1 - x0);
            const float v0 = r.uvMin.y * th, dv = (r.uvMax.y - r.uvMin.y) * th / static_cast<float>(y1 - y0);
            const int sx0 = Snap(u0 + du * (cx0 - x0)), sx1 = Snap(u0 + du * (cx1 - x0));
            const int sy0 = Snap(v0 + dv * (cy0 - y0)), sy1 = Snap(v0 + dv * (cy1 - y0));
            if (sx1 <= sx0 || sy1 <= sy0) continue;
            q.src = {sx0, sy0, sx1 - sx0, sy1 - sy0};
        }
        out.push_back(q);
    }
    return out;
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
