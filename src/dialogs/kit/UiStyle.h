#pragma once
// The shared look of the game's dialogs and small widgets: colours, type sizes, touch sizes, timings.
#include "engine/Math.h"

namespace ui::style {

// Layout area of a canvas, and a rectangle that covers any window shape around it.
inline constexpr engine::Vec2 LAYOUT_SIZE{720, 1280};
inline constexpr engine::Vec2 FULL_SCREEN{4000, 4000};

inline constexpr engine::Color INK = engine::Color::FromRgb(0x1d3557);       // body text on the panel
inline constexpr engine::Color INK_SOFT = engine::Color::FromRgb(0x4a6583);  // secondary text
inline constexpr engine::Color WHITE = engine::Color::FromRgb(0xffffff);
inline constexpr engine::Color TEXT_SHADOW{0.05f, 0.12f, 0.25f, 0.45f};
inline constexpr engine::Color OVERLAY = engine::Color::FromRgb(0x06182b, 0.6f);
inline constexpr engine::Color TOAST_BACK = engine::Color::FromRgb(0x10263f, 0.92f);
inline constexpr engine::Color FADER = engine::Color::FromRgb(0x0b2236);
inline constexpr engine::Color ROW_BACK = engine::Color::FromRgb(0xf3e3c6);  // a row on the cream panel
inline constexpr engine::Color ACCENT = engine::Color::FromRgb(0x2f9e44);    // "on" of a switch
inline constexpr engine::Color MUTED = engine::Color::FromRgb(0xb8ad9c);     // "off" of a switch
inline constexpr engine::Color LINK = engine::Color::FromRgb(0x1f6fb5);

inline constexpr float TITLE_SIZE = 50;
inline constexpr float BODY_SIZE = 34;
inline constexpr float BUTTON_TEXT_SIZE = 40;
inline constexpr float SMALL_SIZE = 28;

// Touch targets never get smaller than this, in layout units.
inline constexpr float MIN_TOUCH = 88;
inline constexpr float PANEL_WIDTH = 600;
inline constexpr float PRIMARY_BUTTON_WIDTH = 380;
inline constexpr float PRIMARY_BUTTON_HEIGHT = 112;
inline constexpr float SECONDARY_BUTTON_HEIGHT = 96;
inline constexpr float ICON_BUTTON_SIZE = 112;

// Dialog show: scale from DIALOG_HIDDEN_SCALE to 1 with ease-out-back and a fade; hide is the reverse.
inline constexpr float DIALOG_ANIMATION_TIME = 0.25f;
inline constexpr float DIALOG_HIDDEN_SCALE = 0.85f;

}  // namespace ui::style
