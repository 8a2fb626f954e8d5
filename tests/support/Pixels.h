#pragma once
// Reading single pixels of a captured frame.
#include <SDL.h>

#include <cstdint>

namespace testsupport {

struct Rgb {
    int r, g, b;
};

// surface: RGBA32, as the headless host captures it.
inline Rgb PixelAt(SDL_Surface* surface, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

}  // namespace testsupport
