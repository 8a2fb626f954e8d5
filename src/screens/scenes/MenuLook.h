#pragma once
// The shared look of the menu screens: the canvas, the calm gradient with its faint hexagon pattern, labels,
// icons, panels and buttons drawn from the game's art, so every screen reads the same.
#include <string>

#include "engine/Math.h"
#include "engine/Sprite.h"
#include "engine/TextRenderer.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace menulook {

inline constexpr float LAYOUT_WIDTH = 720;
inline constexpr float LAYOUT_HEIGHT = 1280;
// Smallest side of anything the finger has to hit, in layout units.
inline constexpr float MIN_TOUCH = 88;

inline constexpr engine::Color TEXT_LIGHT = engine::Color::FromRgb(0xffffff);
inline constexpr engine::Color TEXT_DARK = engine::Color::FromRgb(0x1d3557);
inline constexpr engine::Color TEXT_MUTED = engine::Color::FromRgb(0x5b6b80);
inline constexpr engine::Color TEXT_SHADOW = engine::Color{0.05f, 0.13f, 0.22f, 0.45f};
inline constexpr engine::Color GOLD = engine::Color::FromRgb(0xffc93c);

// A 720 × 1280 layout canvas: children are placed in layout units.
engine::GameObject& Canvas(const std::string& name, int sortingOrder = 0);
// The menu background: the gradient and the hexagon pattern (a GridTile) over the whole screen.
engine::GameObject& Background(engine::GameObject& canvas);

engine::SpritePtr GradientSprite();
engine::SpritePtr HexPatternSprite();
engine::SpritePtr Art(const std::string& path);  // "ui/panel.svg" → assets/art/ui/panel.svg
// A button or panel picture that stretches in the middle and keeps its rounded corners.
engine::SpritePtr SlicedArt(const std::string& path, float border);

engine::GameObject& Node(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size);
engine::Image& AddImage(engine::GameObject& object, engine::SpritePtr sprite, bool raycast = false);
engine::GameObject& Picture(engine::GameObject& parent, const std::string& name, engine::SpritePtr sprite,
                            engine::Vec2 position, engine::Vec2 size);
engine::Text& AddText(engine::GameObject& object, const std::string& text, float fontSize, engine::FontStyle style,
                      engine::Color color = TEXT_LIGHT, bool shadow = true);
// A label box with a fixed text.
engine::GameObject& Label(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                          float fontSize, engine::FontStyle style = engine::FontStyle::Display,
                          engine::Color color = TEXT_LIGHT, bool shadow = true);
// A translated label.
engine::GameObject& TermLabel(engine::GameObject& parent, const std::string& name, const std::string& term,
                              engine::Vec2 position, engine::Vec2 size, float fontSize,
                              engine::FontStyle style = engine::FontStyle::Display, engine::Color color = TEXT_LIGHT,
                              bool shadow = true);

// The cream panel of cards and popups.
engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                          engine::Vec2 size);
// A dark translucent rounded strip for bars and counters.
engine::GameObject& Pill(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                         float opacity = 0.28f);
// A bar showing a value from 0 to 1 (a slider that takes no touches).
engine::Slider& ProgressBar(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                            engine::Vec2 size);
// A red exclamation badge.
engine::GameObject& Badge(engine::GameObject& parent, const std::string& name, engine::Vec2 position, float diameter);

}  // namespace menulook
