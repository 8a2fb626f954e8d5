/*
 * Builds the objects and pictures the menu screens are made of. The larger builders rest on two
 * small steps: a sized child is created under its parent, then a picture or text component is
 * added to it. Pictures drawn here as SVG text go into the shared sprite library under "menulook:"
 * keys, so a key must name everything that changes the picture. Apart from that library nothing is
 * remembered between calls, and callers adjust a finished object through the reference they get
 * back.
 */
#include "screens/scenes/MenuLook.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "dialogs/kit/LocalizedText.h"
#include "dialogs/kit/UiSprites.h"
#include "dialogs/kit/VisibleArea.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/scenes/GridTile.h"

namespace menulook {
namespace {
// Edge of the background hexagons, in layout units.
constexpr float PATTERN_EDGE = 56;

// Writes two decimals with a point whatever the locale, as SVG needs: 96.9948 becomes "96.99".
std::string Num(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

// The corners lie 60 degrees apart, starting at the right, which gives a hexagon with a flat top
// and bottom, 2 edges wide and √3 edges high. An edge of 56 makes it 112 wide and about 97 high.
std::string HexPoints(float cx, float cy, float edge) {
    std::string points;
    for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(k) * 3.14159265f / 3.0f;
        points += Num(cx + edge * std::cos(a)) + "," + Num(cy + edge * std::sin(a)) + " ";
    }
    return points;
}
}  // namespace

// The picture has the 9:16 shape of the 720 × 1280 layout. The glow is a translucent white layer,
// so its rectangle has to come after the opaque gradient, which would otherwise cover it.
engine::SpritePtr GradientSprite() {
    return engine::SpriteLibrary::Instance().GetOrCreate("menulook:gradient", [] {
        return engine::Sprite::FromSvgText(
            "menulook:gradient",
            "<svg xmlns='http://www.w3.org/2000/svg' width='90' height='160' viewBox='0 0 90 160'>"
            "<defs><linearGradient id='g' x1='0%' y1='0%' x2='0%' y2='100%'>"
            "<stop offset='0' stop-color='#0d4f6e'/><stop offset='0.55' stop-color='#1f7fa8'/>"
            "<stop offset='1' stop-color='#4cb2d8'/></linearGradient>"
            "<radialGradient id='glow' cx='50%' cy='32%' r='60%'>"
            "<stop offset='0' stop-color='#ffffff' stop-opacity='0.13'/>"
            "<stop offset='1' stop-color='#ffffff' stop-opacity='0'/></radialGradient></defs>"
            "<rect width='90' height='160' fill='url(#g)'/><rect width='90' height='160' fill='url(#glow)'/></svg>");
    });
}

// A tile 3 edges wide and √3 edges high repeats by plain shifts: 168 by about 97 for an edge of
// 56. The centre hexagon's left corner falls at x = 84 - 56 = 28, halfway up, which is just where
// the two left corner hexagons meet.
engine::SpritePtr HexPatternSprite() {
    return engine::SpriteLibrary::Instance().GetOrCreate("menulook:hexpattern", [] {
        const float s = PATTERN_EDGE;
        const float w = 3 * s, h = std::sqrt(3.0f) * s;
        std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + Num(w) + "' height='" + Num(h) +
                          "' viewBox='0 0 " + Num(w) + " " + Num(h) + "'>";
        // The centre hexagon is faintly filled; the corner ones complete the honeycomb across tiles.
        svg += "<polygon points='" + HexPoints(w / 2, h / 2, s - 2) + "' fill='#ffffff' fill-opacity='0.035'/>";
        const float centres[5][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}, {w / 2, h / 2}};
        // The view box cuts each corner hexagon down to the quarter inside it; the neighbouring
        // tiles draw the other quarters.
        for (const auto& c : centres)
            svg += "<polygon points='" + HexPoints(c[0], c[1], s) +
                   "' fill='none' stroke='#ffffff' stroke-opacity='0.075' stroke-width='3' stroke-linejoin='round'/>";
        svg += "</svg>";
        return engine::Sprite::FromSvgText("menulook:hexpattern", svg);
    });
}

engine::SpritePtr Art(const std::string& path) { return engine::SpriteLibrary::Instance().Get("art/" + path); }

engine::SpritePtr SlicedArt(const std::string& path, float border) {
    // The key is separate from the one Art uses, so the border is not set on the plain sprite of
    // the same file. It holds the path but not the border, so ask for a path with the same border
    // each time.
    const std::string key = "menulook:sliced:" + path;
    return engine::SpriteLibrary::Instance().GetOrCreate(key, [&] {
        auto sprite = engine::Sprite::FromSvgFile("art/" + path);
        sprite->SetBorder(border, border, border, border);
        return sprite;
    });
}

engine::GameObject& Canvas(const std::string& name, int sortingOrder) {
    engine::GameObject& canvas = engine::GameObject::Create(name);
    // One layout unit is a hundredth of a world unit, so the 720 × 1280 canvas measures 7.2 × 12.8
    // there.
    canvas.localScale = {0.01f, 0.01f, 1};
    canvas.size = {LAYOUT_WIDTH, LAYOUT_HEIGHT};
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

engine::GameObject& Background(engine::GameObject& canvas) {
    // The extra 400 puts 200 units beyond the layout on each side, 1120 × 1680 in all, and the
    // same size becomes the lower limit for FillVisibleArea below.
    engine::GameObject& bg = Node(canvas, "Background", {0, 0}, {LAYOUT_WIDTH + 400, LAYOUT_HEIGHT + 400});
    AddImage(bg, GradientSprite());
    bg.AddComponent<ui::FillVisibleArea>().minSize = bg.size;
    engine::GameObject& pattern = Node(bg, "HexPattern", {0, 0}, {0, 0});
    // These must stay the same measures as in HexPatternSprite, or the picture is stretched and
    // the honeycomb no longer has regular hexagons.
    const float w = 3 * PATTERN_EDGE, h = std::sqrt(3.0f) * PATTERN_EDGE;
    engine::GameObject& tile = Node(bg, "HexTile", {0, 0}, {w, h});
    AddImage(tile, HexPatternSprite());
    // The tile serves GridTile as its template and is switched off so that it is not drawn itself.
    tile.SetActive(false);
    auto& grid = bg.AddComponent<GridTile>();
    grid.tile = &tile;
    grid.parentTransform = &pattern;
    // Enough tiles to cover a tall phone's screen beyond the layout area.
    grid.numRight = static_cast<int>(std::ceil((LAYOUT_WIDTH / 2 + 200) / w));
    // Counts are per side and rounded up: 840 / 97 gives 9 rows upwards, and 560 / 168 gives 4
    // columns to the right. The other two sides mirror them.
    grid.numTop = static_cast<int>(std::ceil((LAYOUT_HEIGHT / 2 + 200) / h));
    grid.numLeft = grid.numRight;
    grid.numBottom = grid.numTop;
    grid.coverWindow = true;
    return bg;
}

engine::GameObject& Node(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                         engine::Vec2 size) {
    engine::GameObject& o = engine::GameObject::Create(name, &parent);
    o.localPosition = {position.x, position.y, 0};
    o.size = size;
    return o;
}

// The image type is chosen here once, from the border the sprite has at this moment, so SetBorder
// has to be called before. A null sprite is accepted and leaves the type alone. The test reads
// image.sprite because the parameter has already been moved from.
engine::Image& AddImage(engine::GameObject& object, engine::SpritePtr sprite, bool raycast) {
    auto& image = object.AddComponent<engine::Image>(std::move(sprite));
    image.raycastTarget = raycast;
    if (image.sprite && (image.sprite->border.x > 0 || image.sprite->border.y > 0))
        image.type = engine::Image::Type::Sliced;
    return image;
}

engine::GameObject& Picture(engine::GameObject& parent, const std::string& name, engine::SpritePtr sprite,
                            engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& o = Node(parent, name, position, size);
    // Keeping the aspect means a size of another shape does not distort the picture.
    AddImage(o, std::move(sprite)).preserveAspect = true;
    return o;
}

engine::Text& AddText(engine::GameObject& object, const std::string& text, float fontSize, engine::FontStyle style,
                      engine::Color color, bool shadow) {
    auto& t = object.AddComponent<engine::Text>(text, fontSize, style);
    t.color = color;
    if (shadow) {
        t.shadowColor = TEXT_SHADOW;
        // The shadow grows with the font but is never less than 2 units: size 64 gives 4, while
        // size 24 would give 1.5 and gets 2.
        t.shadowOffset = {0, -std::max(2.0f, fontSize / 16)};
    }
    return t;
}

// The text starts out empty; the caller fills it in, or TermLabel attaches a term to it.
engine::GameObject& Label(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                          float fontSize, engine::FontStyle style, engine::Color color, bool shadow) {
    engine::GameObject& o = Node(parent, name, position, size);
    AddText(o, "", fontSize, style, color, shadow);
    return o;
}

engine::GameObject& TermLabel(engine::GameObject& parent, const std::string& name, const std::string& term,
                              engine::Vec2 position, engine::Vec2 size, float fontSize, engine::FontStyle style,
                              engine::Color color, bool shadow) {
    engine::GameObject& o = Label(parent, name, position, size, fontSize, style, color, shadow);
    o.AddComponent<LocalizedText>().term = term;
    return o;
}

engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                          engine::Vec2 size) {
    engine::GameObject& o = Node(parent, name, position, size);
    // Unlike the other pictures built here, the panel is a raycast target.
    AddImage(o, ui::sprites::Panel(), true);
    return o;
}

engine::GameObject& Pill(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                         float opacity) {
    // The opacity is part of the key because it is drawn into the picture. Key and picture use the
    // same rounded number, so 0.281 and 0.28 share one sprite that is right for both.
    const std::string key = "menulook:pill:" + Num(opacity);
    auto sprite = engine::SpriteLibrary::Instance().GetOrCreate(key, [&] {
        auto s = engine::Sprite::FromSvgText(
            key,
            "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='80' viewBox='0 0 120 80'>"
            "<rect x='1' y='1' width='118' height='78' rx='30' ry='30' fill='#0b2a44' fill-opacity='" +
                Num(opacity) +
                "'/><rect x='3' y='3' width='114' height='74' rx='28' ry='28' fill='none' "
                "stroke='#ffffff' stroke-opacity='0.12' stroke-width='2'/></svg>");
        // The rounded corners end 31 units in (1 + 30 outside, 3 + 28 inside), so a border of 36
        // keeps them whole. It leaves a middle of 48 × 8 to stretch.
        s->SetBorder(36, 36, 36, 36);
        return s;
    });
    engine::GameObject& o = Node(parent, name, position, size);
    AddImage(o, sprite);
    return o;
}

engine::Slider& ProgressBar(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                            engine::Vec2 size) {
    engine::GameObject& root = Node(parent, name, position, size);
    AddImage(root, SlicedArt("ui/progress_bar_bg.svg", 19));
    // The frame around the fill is a tenth of the height, at least 3 units: a height of 40 gives
    // 4, a height of 24 gives 3. A bar must be higher than 6, where the two insets would leave no
    // room for the fill.
    const float inset = std::max(3.0f, size.y * 0.1f);
    engine::GameObject& fill = Node(root, "Fill", {0, 0}, {size.x - 2 * inset, size.y - 2 * inset});
    auto& fillImage = AddImage(fill, Art("ui/progress_bar_fill.svg"));
    auto& slider = root.AddComponent<engine::Slider>();
    slider.fill = &fillImage;
    slider.SetValue(0, false);
    return slider;
}

engine::GameObject& Badge(engine::GameObject& parent, const std::string& name, engine::Vec2 position, float diameter) {
    // One fixed key is enough, since the diameter changes only the object's size and not the
    // picture.
    auto sprite = engine::SpriteLibrary::Instance().GetOrCreate("menulook:badge", [] {
        return engine::Sprite::FromSvgText(
            "menulook:badge",
            "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
            "<circle cx='32' cy='33' r='29' fill='#1d3557' opacity='0.3'/>"
            "<circle cx='32' cy='31' r='28' fill='#1d3557'/><circle cx='32' cy='31' r='23' fill='#ff4d5e'/>"
            "<path d='M14 25 Q32 8 50 25' fill='none' stroke='#ffffff' stroke-opacity='0.35' stroke-width='5' "
            "stroke-linecap='round'/>"
            "<rect x='28' y='15' width='8' height='22' rx='4' fill='#ffffff'/><circle cx='32' cy='45' r='4.5' "
            "fill='#ffffff'/></svg>");
    });
    return Picture(parent, name, sprite, position, {diameter, diameter});
}

}  // namespace menulook
