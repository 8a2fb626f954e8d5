/*
 * Draws a sprite into the object's rectangle as a plain fill, one textured quad or a grid of nine.
 * Draw settles the tint and rectangle first, then takes the first path that fits: plain colour,
 * sliced, and last filled or simple. Coordinates stay in the object's own space until the quad
 * helper maps the corners to the world, so rotation and scale reach every path alike.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/RenderDevice.h"

namespace engine {

void Image::SetNativeSize() {
    if (sprite) gameObject().size = sprite->NativeSize();
}

void Image::Draw(RenderContext& ctx) {
    const Color tint = color.WithAlpha(color.a * ctx.alpha);
    // 0.002 is about half a step of 8-bit opacity (0.002 * 255 = 0.51), so nothing visible is
    // lost.
    if (tint.a <= 0.002f) return;
    const SpritePtr& s = sprite ? sprite : Sprite::White();
    const GameObject& o = gameObject();
    Rect r = o.LocalRect();
    const Affine2 m = o.LocalToWorld();
    const Vec2 worldScale = m.Scale();
    const Vec2 native = s->NativeSize();

    // Shrinks the side that is too long and centres it: a square picture in a 200 by 100 rectangle
    // becomes 100 wide and moves right by 50.
    if (preserveAspect && native.x > 0 && native.y > 0) {
        const float aspect = native.x / native.y;
        if (r.w / std::max(r.h, 1e-6f) > aspect) {
            const float w = r.h * aspect;
            r.x += (r.w - w) * 0.5f;
            r.w = w;
        } else {
            const float h = r.w / aspect;
            r.y += (r.h - h) * 0.5f;
            r.h = h;
        }
    }
    const float pixelsPerLayout = ctx.device.PixelsPerWorldUnit() * std::max(worldScale.x, worldScale.y);

    auto quad = [&](SDL_Texture* tex, float x0, float y0, float x1, float y1, Vec2 uv0, Vec2 uv1) {
        const Vec2 corners[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1})};
        ctx.device.DrawQuad(tex, corners, tint, uv0, uv1);
    };
    if (s->IsPlainColour()) {
        // A dimmer or a bar: a filled rectangle, no texture stretched over the screen.
        const float f = type == Type::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
        if (f > 0) quad(nullptr, r.x, r.y, r.x + r.w * f, r.y + r.h, {0, 0}, {f, 1});
        return;
    }

    // A sprite without borders falls through and is drawn as a simple picture.
    if (type == Type::Sliced && (s->border.x > 0 || s->border.z > 0 || s->border.y > 0 || s->border.w > 0)) {
        // Rasterised at the scale the borders are shown at, so corners stay sharp.
        const float texScale = pixelsPerLayout / std::max(slicedScale, 1e-3f);
        const glm::vec4 b = s->border;  // left, bottom, right, top (native)
        // Half the rectangle is the limit, so opposite borders never overlap: 40 native units at
        // slicedScale 1 in a width of 60 become 30 each, leaving no middle column.
        const float bl = std::min(b.x / slicedScale, r.w / 2), br = std::min(b.z / slicedScale, r.w / 2);
        const float bb = std::min(b.y / slicedScale, r.h / 2), bt = std::min(b.w / slicedScale, r.h / 2);
        // Whole, composed once at the size it covers, while that size holds.
        const float px = ctx.device.PixelsPerWorldUnit() * worldScale.x,
                    py = ctx.device.PixelsPerWorldUnit() * worldScale.y;
        auto pixels = [](float v) { return static_cast<int>(std::lround(v)); };
        const int borders[4] = {pixels(bl * px), pixels(bb * py), pixels(br * px), pixels(bt * py)};
        if (SDL_Texture* whole =
                s->SlicedTextureFor(ctx.device, native * texScale, pixels(r.w * px), pixels(r.h * py), borders)) {
            quad(whole, r.x, r.y, r.x + r.w, r.y + r.h, {0, 0}, {1, 1});
            return;
        }
        // Without a whole texture the nine pieces are cut from one raster of the sprite.
        SDL_Texture* tex = s->TextureFor(ctx.device, native * texScale);
        const float xs[4] = {r.x, r.x + bl, r.x + r.w - br, r.x + r.w};
        const float ys[4] = {r.y, r.y + bb, r.y + r.h - bt, r.y + r.h};
        // uv y runs downwards in textures
        const float us[4] = {0, b.x / native.x, 1 - b.z / native.x, 1};
        const float vs[4] = {1, 1 - b.y / native.y, b.w / native.y, 0};
        for (int iy = 0; iy < 3; ++iy)
            for (int ix = 0; ix < 3; ++ix) {
                if (xs[ix + 1] - xs[ix] <= 0 || ys[iy + 1] - ys[iy] <= 0) continue;
                quad(tex, xs[ix], ys[iy], xs[ix + 1], ys[iy + 1], {us[ix], vs[iy + 1]}, {us[ix + 1], vs[iy]});
            }
        return;
    }

    // Rasterised at the very pixel size it covers, so the copy is 1:1.
    const float pixelsPerUnit = ctx.device.PixelsPerWorldUnit();
    // Filled asks for the full rectangle's size too, so a moving fillAmount does not change the
    // requested size.
    SDL_Texture* tex =
        s->TextureFor(ctx.device, {r.w * pixelsPerUnit * worldScale.x, r.h * pixelsPerUnit * worldScale.y});
    if (type == Type::Filled) {
        const float f = std::clamp(fillAmount, 0.0f, 1.0f);
        if (f <= 0) return;
        // The u range shrinks with the width, so the picture is cropped rather than squeezed: 0.25
        // shows its left quarter.
        quad(tex, r.x, r.y, r.x + r.w * f, r.y + r.h, {0, 0}, {f, 1});
        return;
    }
    quad(tex, r.x, r.y, r.x + r.w, r.y + r.h, {0, 0}, {1, 1});
}

}  // namespace engine
