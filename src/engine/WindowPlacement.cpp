#include "engine/WindowPlacement.h"

#include <algorithm>

namespace engine {
namespace {
// Room for the title bar and the frame the window manager adds around the window.
constexpr double FILLED_SHARE = 0.9;
}  // namespace

ScreenArea FitWindow(const ScreenArea& usable, int shapeW, int shapeH) {
    if (usable.w <= 0 || usable.h <= 0 || shapeW <= 0 || shapeH <= 0) return {0, 0, shapeW, shapeH};
    const double scale = std::min(usable.w * FILLED_SHARE / shapeW, usable.h * FILLED_SHARE / shapeH);
    ScreenArea window;
    window.w = std::max(shapeW / 4, static_cast<int>(shapeW * scale));
    window.h = std::max(shapeH / 4, static_cast<int>(shapeH * scale));
    window.x = usable.x + (usable.w - window.w) / 2;
    window.y = usable.y + (usable.h - window.h) / 2;
    return window;
}

}  // namespace engine
