/*
 * Opens a shared library through SDL and looks up symbols in it, keeping SDL's message when either
 * step fails.
 */
#include "engine/SharedLibrary.h"

#include <SDL.h>

namespace engine {

SharedLibrary::SharedLibrary(const std::string& soname) {
    _handle = SDL_LoadObject(soname.c_str());
    if (!_handle) _error = SDL_GetError();
}

void* SharedLibrary::Address(const char* name) {
    if (!_handle) return nullptr;
    void* address = SDL_LoadFunction(_handle, name);
    if (!address) _error = SDL_GetError();
    return address;
}

}  // namespace engine
