#pragma once
// Small builders for the progression views: images and labels in layout units.
#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace ProgressionUi {

inline constexpr engine::Color TEXT_COLOR = engine::Color::FromRgb(0xffffff);
inline constexpr engine::Color DARK_TEXT_COLOR = engine::Color::FromRgb(0x35506b);
inline constexpr engine::Color SHADOW_COLOR{0, 0, 0, 0.3f};

engine::GameObject& Node(engine::GameObject& parent, const std::string& name, engine::Vec2 size = {0, 0},
                         engine::Vec3 position = {0, 0, 0});
engine::Image& AddImage(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                        engine::Vec2 size, engine::Vec3 position = {0, 0, 0});
engine::Text& AddText(engine::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                      engine::Vec2 size, engine::Vec3 position = {0, 0, 0},
                      engine::FontStyle style = engine::FontStyle::Display, engine::Color color = TEXT_COLOR);
// A horizontal bar: background and a filled image on top of it (the returned one).
engine::Image& AddProgressBar(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                              engine::Vec3 position = {0, 0, 0});

}  // namespace ProgressionUi
