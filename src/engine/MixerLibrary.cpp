/*
 * Fills a table of function pointers once per process by expanding the function list with a
 * binder, which takes the linked symbol in the browser build and looks it up by name elsewhere.
 * Get gives out the table only when every binding succeeded.
 */
#include "engine/MixerLibrary.h"

#include "engine/SharedLibrary.h"

namespace engine {
namespace {

struct Loaded {
#ifndef __EMSCRIPTEN__
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
#endif
    MixerLibrary functions;
    std::string error;
    bool ok = true;

    Loaded() {
#ifdef __EMSCRIPTEN__
#define HEXFIT_MIXER_BIND(name) functions.name = Mix_##name;
#else
#define HEXFIT_MIXER_BIND(name)                                                  \
    functions.name = library.Find<std::remove_pointer_t<decltype(functions.name)>>("Mix_" #name); \
    ok = ok && functions.name != nullptr;
        // Set before the bindings, which only AND into it, so one missing function fails the whole
        // table.
        ok = library.Loaded();
#endif
        HEXFIT_MIXER_FUNCTIONS(HEXFIT_MIXER_BIND)
#undef HEXFIT_MIXER_BIND
#ifndef __EMSCRIPTEN__
        if (!ok) error = library.Error().empty() ? std::string("SDL2_mixer lacks a function") : library.Error();
#endif
    }
};

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& error) {
    static const Loaded loaded;
    if (loaded.ok) return &loaded.functions;
    error = loaded.error;
    return nullptr;
}

}  // namespace engine
