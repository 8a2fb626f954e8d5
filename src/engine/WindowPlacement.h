#pragma once
// Where the first window goes: the largest window of the game's own shape that fits the part of the
// screen left free by panels and docks, with a margin for the window's frame, centred in it.

namespace engine {

struct ScreenArea {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ScreenArea&) const = default;
};

// `shapeW` x `shapeH` gives the aspect (540x960: portrait 9:16). Never larger than the shape itself
// scaled to the area, never smaller than a quarter of it.
ScreenArea FitWindow(const ScreenArea& usable, int shapeW, int shapeH);

}  // namespace engine
