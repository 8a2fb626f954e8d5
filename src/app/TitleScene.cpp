/*
 * Builds the title screen from code alone: the pictures are SVG texts put together here and turned
 * into sprites. BuildTitleScene creates one scaled canvas and hangs the background, the turning
 * hexagon, the title and the button under it, with sizes and positions in canvas units. It needs a
 * running Runtime, whose tweens turn the hexagon.
 */
#include "app/TitleScene.h"

#include <string>

#include "dialogs/kit/UiStyle.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace app {
namespace {
// The corners sit 1.5 units inside the view box, half the stroke width of 3, so the outline is not
// clipped. A second polygon lays a white sheen over the upper half. The sprite's name carries only
// the fill, so hexagons that differ just in edge colour would share a name.
engine::SpritePtr HexSprite(const std::string& fill, const std::string& edge) {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 84 72.744'>"
        "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#ffffff' "
        "stop-opacity='0.55'/>"
        "<stop offset='0.5' stop-color='#ffffff' stop-opacity='0'/></linearGradient></defs>"
        "<polygon points='21,1.5 63,1.5 82.5,36.372 63,71.244 21,71.244 1.5,36.372' fill='" +
        fill + "' stroke='" + edge +
        "' stroke-width='3' stroke-linejoin='round'/>"
        "<polygon points='21,1.5 63,1.5 82.5,36.372 63,71.244 21,71.244 1.5,36.372' fill='url(#g)'/></svg>";
    return engine::Sprite::FromSvgText("title-hex-" + fill, svg);
}

engine::SpritePtr Gradient() {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'><defs><linearGradient id='b' x1='0' y1='0' "
        "x2='0' y2='1'>"
        "<stop offset='0' stop-color='#0f5e7a'/><stop offset='1' stop-color='#47a6d1'/></linearGradient></defs>"
        "<rect width='100' height='100' fill='url(#b)'/></svg>";
    return engine::Sprite::FromSvgText("title-bg", svg);
}
}  // namespace

void BuildTitleScene() {
    using namespace engine;
    auto& rt = *Runtime::Instance();
    GameObject& canvas = GameObject::Create("Canvas");
    // One canvas unit is a hundredth of a world unit, so the button's width of 360 comes to 3.6.
    canvas.localScale = {0.01f, 0.01f, 1};
    canvas.size = ui::style::LAYOUT_SIZE;

    GameObject& bg = GameObject::Create("Background", &canvas);
    bg.size = {2000, 2000};
    // Background and hexagon are decoration and are taken out of pointer hits; the button's image
    // keeps the default.
    bg.AddComponent<Image>(Gradient()).raycastTarget = false;

    GameObject& hex = GameObject::Create("Hexagon", &canvas);
    // Three times the view box of the SVG, 252 by 218.232, which keeps the hexagon's proportions.
    hex.size = {84 * 3, 72.744f * 3};
    hex.localPosition = {0, 180, 0};
    hex.AddComponent<Image>(HexSprite("#ff9f1c", "#b35c00")).raycastTarget = false;
    // 60 degrees is a sixth of a turn, which brings the six-cornered outline almost onto itself,
    // so each pass ends looking much as it began.
    rt.Tweens().Rotate(hex, 60, 1.6f).SetEase(Ease::InOutSine).SetLoops(-1);

    GameObject& title = GameObject::Create("Title", &canvas);
    title.size = {640, 140};
    title.localPosition = {0, 420, 0};
    auto& titleText = title.AddComponent<Text>("Hexfit", 110, FontStyle::Display);
    titleText.shadowColor = Color{0, 0, 0, 0.35f};
    titleText.shadowOffset = {0, -6};

    GameObject& button = GameObject::Create("PlayButton", &canvas);
    button.size = {360, 120};
    button.localPosition = {0, -260, 0};
    button.AddComponent<Image>(HexSprite("#2ec4b6", "#1b7f76"));
    button.AddComponent<Button>();
    GameObject& label = GameObject::Create("Label", &button);
    label.size = {320, 100};
    label.AddComponent<Text>("Play", 56, FontStyle::Display);
}

}  // namespace app
