#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

// Owning handles so every early return frees what it made.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

// TTF_Init / TTF_Quit paired for the tool's lifetime.
class TtfSession {
public:
    TtfSession() : _ok(TTF_Init() == 0) {}
    ~TtfSession() {
        if (_ok) TTF_Quit();
    }
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    bool Ok() const { return _ok; }

private:
    bool _ok;
};
