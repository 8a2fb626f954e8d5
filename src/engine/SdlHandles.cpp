/*
 * Each overload passes its handle to the SDL or SDL_ttf call that frees that type; unique_ptr
 * never calls it for null.
 */
#include "engine/SdlHandles.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

void SdlDeleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
void SdlDeleter::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
void SdlDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
void SdlDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
void SdlDeleter::operator()(TTF_Font* f) const { TTF_CloseFont(f); }

}  // namespace engine
