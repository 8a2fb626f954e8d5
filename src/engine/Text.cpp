#include "engine/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/RenderDevice.h"

namespace engine {

bool Text::SameRaster(TextRenderer& renderer, const TextLayoutRequest& request) const {
    const TextLayoutRequest& drawn = _drawnLayout;
    if (request.text != drawn.text || request.style != drawn.style || request.pixelSize != drawn.pixelSize ||
        request.align != drawn.align || request.lineSpacing != drawn.lineSpacing ||
        _renderedGeneration != renderer.Generation())
        return false;
    if (request.wrapWidth == drawn.wrapWidth) return true;
    const auto before = renderer.LineTexts(drawn), now = renderer.LineTexts(request);
    return std::equal(before.begin(), before.end(), now.begin(), now.end(), [](const auto& a, const auto& b) {
        return a.text == b.text && a.paragraph == b.paragraph;
    });
}

void Text::Draw(RenderContext& ctx) {
    const Color tint = color.WithAlpha(color.a * ctx.alpha);
    if (tint.a <= 0.002f || _text.empty()) return;
    const GameObject& o = gameObject();
    const Rect r = o.LocalRect();
    const Affine2 m = o.LocalToWorld();
    const Vec2 ws = m.Scale();
    const float pixelsPerLayout = ctx.device.PixelsPerWorldUnit() * std::max(ws.x, 1e-6f);
    if (pixelsPerLayout <= 0) return;

    int pixelSize = std::max(4, static_cast<int>(std::lround(fontSize * pixelsPerLayout)));
    const int wrapPx = (wrap && r.w > 0) ? static_cast<int>(r.w * pixelsPerLayout) : 0;
    const int boxH = static_cast<int>(r.h * pixelsPerLayout);

    // The drawn layout holds what was asked for, but its size after shrinking: the size asked is kept apart.
    const bool stale = !_texture || _drawnLayout.text != _text || _renderedPixelSize != pixelSize ||
                       _drawnLayout.wrapWidth != wrapPx || _drawnLayout.style != style || _drawnLayout.align != align ||
                       _renderedGeneration != ctx.text.Generation();
    if (stale) {
        TextLayoutRequest req{_text, style, pixelSize, wrapPx, align, lineSpacing};
        if (shrinkToFit && r.w > 0 && r.h > 0) {
            // Step the size down until the text fits the box; small steps, so it ends near the largest that fits.
            for (int guard = 0; guard < 48; ++guard) {
                int w = 0, h = 0;
                ctx.text.Measure(req, w, h);
                const bool fitsW = wrapPx > 0 ? w <= wrapPx + 1 : w <= static_cast<int>(r.w * pixelsPerLayout) + 1;
                if ((h <= boxH + 1 && fitsW) || req.pixelSize <= 6) break;
                req.pixelSize = std::max(6, std::min(req.pixelSize - 1, static_cast<int>(req.pixelSize * 0.95f)));
            }
        }
        // A scale tween moves the wrap width by a pixel while the type size holds: the same lines give the same
        // raster, and a new texture on every such frame is an upload that can miss a present.
        if (!_texture || !SameRaster(ctx.text, req)) {
            auto surface = ctx.text.Render(req);
            _texture = surface ? ctx.device.CreateTexture(surface.get()) : nullptr;
            _texW = surface ? surface->w : 0;
            _texH = surface ? surface->h : 0;
        }
        _drawnLayout = std::move(req);
        _renderedPixelSize = pixelSize;
        _renderedGeneration = ctx.text.Generation();
        _renderedScale = pixelsPerLayout;
    }
    if (!_texture) return;

    // The raster in layout units, placed inside the rectangle by the alignments.
    const float w = _texW / _renderedScale, h = _texH / _renderedScale;
    float x = align == TextAlign::Left ? r.x : align == TextAlign::Right ? r.x + r.w - w : r.x + (r.w - w) / 2;
    float y = verticalAlign == VerticalAlign::Top      ? r.y + r.h - h
              : verticalAlign == VerticalAlign::Bottom ? r.y
                                                       : r.y + (r.h - h) / 2;
    auto draw = [&](Vec2 offset, Color c) {
        const Vec2 corners[4] = {m.Apply({x + offset.x, y + offset.y}), m.Apply({x + w + offset.x, y + offset.y}),
                                 m.Apply({x + w + offset.x, y + h + offset.y}),
                                 m.Apply({x + offset.x, y + h + offset.y})};
        ctx.device.DrawQuad(_texture.get(), corners, c);
    };
    if (shadowColor.a > 0) draw(shadowOffset, shadowColor.WithAlpha(shadowColor.a * tint.a));
    draw({0, 0}, tint);
}

}  // namespace engine
