#pragma once
// A short notice in a small window of its own, drawn with the game's faces. SDL's message box draws with the
// X server's core fonts: Cyrillic and Chinese came out as Latin-1 garbage there, and German stopped at its
// first umlaut where the system's locale was missing.
#include <string>

#include "engine/SdlHandles.h"

namespace app {

struct Notice {
    std::string title;
    std::string text;
    std::string button;
};

// The notice as its window shows it, `width` pixels wide (as tall as its text needs). Null without faces.
engine::SurfacePtr DrawNotice(const Notice& notice, const std::string& fontDir, int width);
// Shows it until the player closes it (the button, Enter, Escape or the window's close). False when no
// window could be opened or nothing could be drawn: the caller then says it another way.
bool ShowNotice(const Notice& notice, const std::string& fontDir);

}  // namespace app
