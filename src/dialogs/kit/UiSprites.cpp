/*
 * Supplies interface sprites from the shared sprite library: art files are fetched by path, small
 * shapes are built from SVG text under a fixed key. Sprites meant for stretching get their
 * nine-slice borders here. A file sprite that comes back null is passed on as null, so callers
 * must be ready for that.
 */
#include "dialogs/kit/UiSprites.h"

#include <string>

namespace ui::sprites {

engine::SpritePtr Pill() {
    return engine::SpriteLibrary::Instance().GetOrCreate("ui-pill", [] {
        auto sprite = engine::Sprite::FromSvgText(
            "ui-pill",
            "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96' viewBox='0 0 96 96'>"
            "<rect x='0' y='0' width='96' height='96' rx='40' ry='40' fill='#ffffff'/></svg>");
        // The border of 44 is wider than the corner radius of 40, so the curves stay in the
        // unstretched corners; 96 - 44 - 44 leaves a strip of 8 to stretch.
        sprite->SetBorder(44, 44, 44, 44);
        return sprite;
    });
}

engine::SpritePtr Panel() {
    auto sprite = engine::SpriteLibrary::Instance().Get("art/ui/panel.svg");
    if (sprite) sprite->SetBorder(64, 64, 64, 64);
    return sprite;
}

engine::SpritePtr Ribbon() {
    auto sprite = engine::SpriteLibrary::Instance().Get("art/ui/ribbon.svg");
    // The second and fourth borders are zero, so the ribbon is sliced along one axis only and its
    // two ends keep their shape.
    if (sprite) sprite->SetBorder(110, 0, 110, 0);
    return sprite;
}

engine::SpritePtr Button(ButtonColor color) {
    // This starting value is what a colour outside the enum would get, as the switch has no
    // default case.
    const char* file = "art/ui/button_green.svg";
    switch (color) {
        case ButtonColor::Green: file = "art/ui/button_green.svg"; break;
        case ButtonColor::Blue: file = "art/ui/button_blue.svg"; break;
        case ButtonColor::Orange: file = "art/ui/button_orange.svg"; break;
        case ButtonColor::Grey: file = "art/ui/button_grey.svg"; break;
    }
    auto sprite = engine::SpriteLibrary::Instance().Get(file);
    if (sprite) sprite->SetBorder(32, 32, 32, 32);
    return sprite;
}

engine::SpritePtr RoundButton() { return engine::SpriteLibrary::Instance().Get("art/ui/button_round.svg"); }

engine::SpritePtr CloseButton() {
    return engine::SpriteLibrary::Instance().GetOrCreate("ui-close-button", [] {
        // SVG paints in order, so the shadow comes first and the cross last. The shadow circle
        // sits 3 units below the dark rim and ends at 66 + 58 = 124, inside the 128 box. The cross
        // is drawn twice: a wider dark stroke 2 units lower, then the white one over it.
        return engine::Sprite::FromSvgText(
            "ui-close-button",
            "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128' viewBox='0 0 128 128'>"
            "<defs><linearGradient id='f' x1='0' y1='0' x2='0' y2='1'>"
            "<stop offset='0' stop-color='#ff9a8b'/><stop offset='0.55' stop-color='#ef4a4a'/>"
            "<stop offset='1' stop-color='#ef4a4a'/></linearGradient></defs>"
            "<circle cx='64' cy='66' r='58' fill='#1d3557' opacity='0.25'/>"
            "<circle cx='64' cy='63' r='58' fill='#1d3557'/>"
            "<circle cx='64' cy='63' r='51' fill='#b8282f'/>"
            "<circle cx='64' cy='59' r='47' fill='url(#f)'/>"
            "<ellipse cx='64' cy='33' rx='28' ry='12' fill='#ffffff' opacity='0.4'/>"
            "<path d='M45 42 L83 80 M83 42 L45 80' stroke='#1d3557' stroke-width='20' stroke-linecap='round' "
            "opacity='0.35'/>"
            "<path d='M45 40 L83 78 M83 40 L45 78' stroke='#ffffff' stroke-width='13' stroke-linecap='round'/>"
            "</svg>");
    });
}

engine::SpritePtr SwitchTrack(bool on) {
    // Each state has its own key, because both drawings live in the same library and would
    // otherwise share one entry.
    const std::string key = on ? "ui-switch-on" : "ui-switch-off";
    return engine::SpriteLibrary::Instance().GetOrCreate(key, [key, on] {
        const std::string fill = on ? "#49c24a" : "#c9bfae";
        const std::string edge = on ? "#2a8f3a" : "#9c917f";
        // The fill lies inside the edge by 5 units at the sides, 7 at the top and 3 at the bottom,
        // which leaves a thicker rim above.
        return engine::Sprite::FromSvgText(
            key,
            "<svg xmlns='http://www.w3.org/2000/svg' width='152' height='80' viewBox='0 0 152 80'>"
            "<rect x='2' y='4' width='148' height='74' rx='37' fill='#1d3557' opacity='0.2'/>"
            "<rect x='2' y='2' width='148' height='72' rx='36' fill='" +
                edge +
                "'/>"
                "<rect x='7' y='9' width='138' height='62' rx='31' fill='" +
                fill +
                "'/>"
                "<rect x='22' y='13' width='108' height='12' rx='6' fill='#ffffff' opacity='0.35'/></svg>");
    });
}

engine::SpritePtr SwitchKnob() {
    return engine::SpriteLibrary::Instance().GetOrCreate("ui-switch-knob", [] {
        // The knob's diameter, 2 * 31 = 62, equals the height of the track's fill, so it fits when
        // both are drawn at the same scale.
        return engine::Sprite::FromSvgText(
            "ui-switch-knob",
            "<svg xmlns='http://www.w3.org/2000/svg' width='72' height='72' viewBox='0 0 72 72'>"
            "<defs><linearGradient id='k' x1='0' y1='0' x2='0' y2='1'>"
            "<stop offset='0' stop-color='#ffffff'/><stop offset='1' stop-color='#e6e1d8'/></linearGradient></defs>"
            "<circle cx='36' cy='39' r='31' fill='#1d3557' opacity='0.25'/>"
            "<circle cx='36' cy='36' r='31' fill='url(#k)' stroke='#1d3557' stroke-opacity='0.25' stroke-width='3'/>"
            "</svg>");
    });
}

engine::SpritePtr ChevronDown() {
    return engine::SpriteLibrary::Instance().GetOrCreate("ui-chevron-down", [] {
        // With half the stroke width of 4 added, the shape spans 6 to 42 across and 13 to 35 down,
        // centred in the 48 box.
        return engine::Sprite::FromSvgText(
            "ui-chevron-down",
            "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48' viewBox='0 0 48 48'>"
            "<path d='M10 17 L24 31 L38 17' fill='none' stroke='#1d3557' stroke-width='8' stroke-linecap='round' "
            "stroke-linejoin='round'/></svg>");
    });
}

// The name must not be null; "music" gives "art/icons/music.svg".
engine::SpritePtr Icon(const char* name) {
    return engine::SpriteLibrary::Instance().Get(std::string("art/icons/") + name + ".svg");
}

}  // namespace ui::sprites
