/*
 * Creates child nodes for the progression views and attaches images or labels to them. Node sets
 * the name, size and position, and the other builders start from it. They return the new
 * component, so the caller can go on adjusting it.
 */
#include "game/progression/ProgressionUi.h"

#include "engine/Sprite.h"

namespace ProgressionUi {

engine::GameObject& Node(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                         engine::Vec3 position) {
    engine::GameObject& node = engine::GameObject::Create(name, &parent);
    node.size = size;
    node.localPosition = position;
    return node;
}

engine::Image& AddImage(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                        engine::Vec2 size, engine::Vec3 position) {
    engine::GameObject& node = Node(parent, name, size, position);
    auto& image = node.AddComponent<engine::Image>(engine::SpriteLibrary::Instance().Get(sprite));
    image.preserveAspect = true;
    // Decorative pictures must not catch taps meant for controls beneath them.
    image.raycastTarget = false;
    return image;
}

engine::Text& AddText(engine::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                      engine::Vec2 size, engine::Vec3 position, engine::FontStyle style, engine::Color color) {
    engine::GameObject& node = Node(parent, name, size, position);
    auto& label = node.AddComponent<engine::Text>(text, fontSize, style);
    label.color = color;
    label.wrap = false;
    // Just the default white text gets a shadow; a label in DARK_TEXT_COLOR keeps the component's
    // own setting. The colour is compared once, so changing it later does not add or remove the
    // shadow.
    if (color == TEXT_COLOR) label.shadowColor = SHADOW_COLOR;
    return label;
}

engine::Image& AddProgressBar(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                              engine::Vec3 position) {
    engine::GameObject& bar = Node(parent, name, size, position);
    auto& back = bar.AddComponent<engine::Image>(engine::SpriteLibrary::Instance().Get("art/ui/progress_bar_bg.svg"));
    back.raycastTarget = false;
    // The fill is a child of the background at the same size and default position, so the two
    // coincide and move together.
    engine::GameObject& fillNode = Node(bar, "Fill", size);
    auto& fill =
        fillNode.AddComponent<engine::Image>(engine::SpriteLibrary::Instance().Get("art/ui/progress_bar_fill.svg"));
    // How much of the bar shows is left to the image's Filled mode, so the node keeps its full
    // size.
    fill.type = engine::Image::Type::Filled;
    fill.raycastTarget = false;
    return fill;
}

}  // namespace ProgressionUi
