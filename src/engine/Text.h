#pragma once
// A text label laid out in the object's rectangle (UTF-8, wrapping, alignment, shrink to fit).
#include <algorithm>
#include <string>

#include "engine/Graphic.h"
#include "engine/SdlHandles.h"
#include "engine/TextRenderer.h"

namespace engine {

enum class VerticalAlign { Top, Middle, Bottom };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    explicit Text(std::string t, float size = 36, FontStyle s = FontStyle::Body) : Text() {
        _text = std::move(t);
        fontSize = size;
        style = s;
    }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    float fontSize = 36;  // layout units
    FontStyle style = FontStyle::Body;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool shrinkToFit = true;  // smaller type instead of overflowing the rectangle
    float lineSpacing = 1.0f;
    // A soft shadow under the text, offset in layout units; alpha 0 = none.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -3};

    void Draw(RenderContext& context) override;

    // What the last drawing laid out (after shrinking to fit), for checks of the look; empty text before the
    // first drawing.
    const TextLayoutRequest& DrawnLayout() const { return _drawnLayout; }
    // The type size of the last drawing in layout units.
    float DrawnFontSize() const { return _drawnLayout.pixelSize / std::max(_renderedScale, 1e-6f); }

private:
    // Whether the raster drawn last is what the request would render (only the wrap width moved, not a line).
    bool SameRaster(TextRenderer& renderer, const TextLayoutRequest& request) const;
    TextLayoutRequest _drawnLayout;
    std::string _text;
    // The cached raster and what it was made from.
    TexturePtr _texture;
    int _renderedPixelSize = -1;  // the size asked for, before shrinking to fit
    uint64_t _renderedGeneration = 0;  // of the renderer's faces
    int _texW = 0, _texH = 0;
    float _renderedScale = 1;
};

}  // namespace engine
