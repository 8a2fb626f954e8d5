#pragma once
// SDL2_mixer's functions the sound output calls. On the desktop the library (with the decoders and synthesiser
// libraries it brings) is opened when sound is first opened rather than by the loader at every start; the
// browser build links it.
#include <SDL_mixer.h>

#include <string>

// Each function by its name without the Mix_ prefix.
#define HEXFIT_MIXER_FUNCTIONS(X)                                                                                   \
    X(Init) X(Quit) X(OpenAudio) X(CloseAudio) X(QuerySpec) X(AllocateChannels) X(SetPostMix) X(LoadWAV) X(LoadMUS) \
    X(FreeChunk) X(FreeMusic) X(MusicDuration) X(PlayChannel) X(PlayMusic) X(HaltChannel) X(HaltMusic) X(Pause)     \
    X(PauseMusic) X(Resume) X(ResumeMusic) X(Volume) X(VolumeMusic) X(Playing) X(PlayingMusic)

namespace engine {

struct MixerLibrary {
#define HEXFIT_MIXER_SLOT(name) decltype(&Mix_##name) name = nullptr;
    HEXFIT_MIXER_FUNCTIONS(HEXFIT_MIXER_SLOT)
#undef HEXFIT_MIXER_SLOT

    // The library, loaded on the first call; null (with why in `error`) when it or one of its functions is
    // missing. It answers the same for the rest of the process.
    static const MixerLibrary* Get(std::string& error);
};

}  // namespace engine
