#pragma once
// Every clip the game ships, by file name, with how it is made and finished.
#include <functional>
#include <string>
#include <vector>

#include "Signal.h"

namespace soundgen {

enum class ClipKind { Effect, Music };

// Effects peak at -3 dBFS. Music peaks lower, so music at full volume plus effects at their default
// half volume still sum below full scale in the mixer.
constexpr double EFFECT_PEAK_DB = -3.0;
constexpr double MUSIC_PEAK_DB = -6.0;

struct ClipRecipe {
    std::string name;  // file name without ".ogg"
    ClipKind kind;
    std::function<Signal()> render;
};

const std::vector<ClipRecipe>& Catalogue();
// Renders a clip and finishes it: no DC, silent ends for effects, the peak level of its kind.
Signal RenderFinished(const ClipRecipe& recipe);

}  // namespace soundgen
