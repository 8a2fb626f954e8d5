// The reference for the game's start: a program linked with SDL alone that starts SDL as the game does before
// its first frame (video, events, timer; sound comes after), opens a software renderer over a 540x960 surface, draws one frame and
// prints the steady-clock reading of that frame, so a launcher can measure from its exec.
#include <SDL.h>

#include <chrono>
#include <cstdio>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 40, 60, 90, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect square{100, 100, 340, 340};
    SDL_SetRenderDrawColor(renderer, 230, 180, 60, 255);
    SDL_RenderFillRect(renderer, &square);
    SDL_RenderPresent(renderer);
    const double at = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::printf("First frame (steady clock %f s)\n", at);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}
