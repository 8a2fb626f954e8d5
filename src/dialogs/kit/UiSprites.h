#pragma once
// Small pictures of the interface drawn by code (SVG text), in the style of the art in assets/art/ui.
#include "engine/Sprite.h"

namespace ui::sprites {

// White rounded rectangle for nine-slicing (tinted by the image colour).
engine::SpritePtr Pill();
// The art of assets/art/ui, with their nine-slice borders set.
engine::SpritePtr Panel();
engine::SpritePtr Ribbon();
enum class ButtonColor { Green, Blue, Orange, Grey };
engine::SpritePtr Button(ButtonColor color);
engine::SpritePtr RoundButton();
// A round red button face for closing dialogs.
engine::SpritePtr CloseButton();
// Switch track (on: green, off: grey) and its knob.
engine::SpritePtr SwitchTrack(bool on);
engine::SpritePtr SwitchKnob();
// A small downward chevron (drop-down lists).
engine::SpritePtr ChevronDown();
// An icon of assets/art/icons by name ("music", "close", ...).
engine::SpritePtr Icon(const char* name);

}  // namespace ui::sprites
