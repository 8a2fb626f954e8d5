// The reference for the game's pacing in a window: SDL's default renderer (OpenGL; Mesa's software rasteriser
// under Xvfb) drawing a full-window backdrop and 308 blended 48-pixel quads, one of them moving, paced to 60
// frames a second as the game paces itself. Prints how many frames took over 33 ms, and in how many
// five-second windows. Usage: bare_window_loop [seconds]
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// Draws a fixed scene with plain SDL for a set time and reports how evenly the frames came out.
// Two textures are computed pixel by pixel at the start, and the loop then only copies them,
// presents, measures the gap since the previous present and sleeps. Gaps over 33 ms are counted in
// total and per five-second stretch.
SDL_Texture* Texture(SDL_Renderer* renderer, int w, int h, Uint32 (*pixel)(int x, int y)) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) static_cast<Uint32*>(surface->pixels)[y * w + x] = pixel(x, y);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    // The texture has its own copy of the pixels, so the surface can go, even when creating the
    // texture failed.
    SDL_FreeSurface(surface);
    return texture;
}
}  // namespace

int main(int argc, char** argv) {
    // The minimum of 5 guarantees one whole window; text that is no number reads as 0 and also
    // becomes 5.
    const int seconds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 20;
    constexpr int W = 540, H = 960, QUADS = 308, SIDE = 48;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, W, H, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return 1;
    SDL_Texture* backdrop = Texture(renderer, W, H, [](int x, int y) {
        // Halfway across, 270 * 255 / 540 gives 127 in the lowest byte; the shift applies to the y
        // term alone.
        return 0xff000000u | static_cast<Uint32>(x * 255 / W) | static_cast<Uint32>(y * 255 / H) << 8;
    });
    SDL_Texture* disc = Texture(renderer, SIDE, SIDE, [](int x, int y) {
        const int dx = x - SIDE / 2, dy = y - SIDE / 2;
        // The radius is about 22.4 pixels: dx = 22 gives 484, inside, and 23 gives 529, outside
        // and fully transparent.
        return dx * dx + dy * dy < 500 ? 0xc0a0c0ffu : 0u;
    });
    SDL_SetTextureBlendMode(disc, SDL_BLENDMODE_BLEND);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 frameStart = start, lastPresent = 0;
    long frames = 0, over = 0;
    double longest = 0;
    // The extra slot takes a frame that starts before the end but is presented after it: with 20
    // seconds, one at 20.01 s lands in slot 4.
    std::vector<int> windowsOver(static_cast<size_t>(seconds / 5 + 1), 0);
    while (static_cast<double>(SDL_GetPerformanceCounter() - start) < seconds * frequency) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        for (int i = 0; i < QUADS; ++i) {
            SDL_Rect to{(i * 37) % (W - SIDE), (i * 53) % (H - SIDE), SIDE, SIDE};
            // The last quad moves 3 pixels a frame and wraps after 164 frames, as 492 / 3 = 164.
            if (i == QUADS - 1) to = {static_cast<int>(frames * 3 % (W - SIDE)), H / 2, SIDE, SIDE};
            SDL_RenderCopy(renderer, disc, nullptr, &to);
        }
        SDL_RenderPresent(renderer);
        const Uint64 now = SDL_GetPerformanceCounter();
        // Zero means nothing has been presented yet, so the first frame has no gap to measure.
        if (lastPresent) {
            const double ms = static_cast<double>(now - lastPresent) * 1e3 / frequency;
            longest = std::max(longest, ms);
            if (ms > 33) {
                ++over;
                // A late frame presented at 12.4 s counts in slot 2, which covers 10 to 15 s.
                ++windowsOver[static_cast<size_t>(static_cast<double>(now - start) / frequency / 5)];
            }
        }
        lastPresent = now;
        ++frames;
        // As the game: the rest of the frame's 1/60 s is slept away.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        // With 5 ms spent, 11.67 ms remain and the cast makes it 11; with 2 ms or less left there
        // is no sleep.
        if (spent < 1.0 / 60 - 0.002) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000.0));
        frameStart = SDL_GetPerformanceCounter();
    }
    const long windows = seconds / 5;
    // Stops before the extra slot, so only whole windows count here, while over and longest cover
    // every measured gap.
    const long windowsWithOne = std::count_if(windowsOver.begin(), windowsOver.begin() + windows, [](int n) { return n > 0; });
    std::printf("%ld frames, %ld over 33 ms, longest %.1f ms, five-second windows with one: %ld of %ld\n", frames,
                over, longest, windowsWithOne, windows);
    // Destroying the renderer also frees both textures.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
