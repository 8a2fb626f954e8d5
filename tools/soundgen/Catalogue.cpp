/*
 * Holds the table of clips, each a name, a kind and a render function, and turns an entry into a
 * finished signal. Rendering happens only when RenderFinished calls the entry's function.
 */
#include "Catalogue.h"

#include "Effects.h"
#include "Music.h"

namespace soundgen {

const std::vector<ClipRecipe>& Catalogue() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<ClipRecipe> CLIPS = {
        {"select", ClipKind::Effect, SelectPop},
        {"on_board", ClipKind::Effect, BoardChime},
        {"on_bottom", ClipKind::Effect, BottomThud},
        {"replay", ClipKind::Effect, ReplayWhoosh},
        {"complete", ClipKind::Effect, CompleteFanfare},
        {"button", ClipKind::Effect, ButtonTap},
        {"chest_open", ClipKind::Effect, ChestOpen},
        {"reward", ClipKind::Effect, RewardSparkle},
        {"level_up", ClipKind::Effect, LevelUp},
        {"popup_show", ClipKind::Effect, PopupShow},
        {"popup_hide", ClipKind::Effect, PopupHide},
        {"toast", ClipKind::Effect, ToastDing},
        {"music_meadow", ClipKind::Music, [] { return RenderTrack(MeadowPlan()); }},
        {"music_lagoon", ClipKind::Music, [] { return RenderTrack(LagoonPlan()); }},
        {"music_starlit", ClipKind::Music, [] { return RenderTrack(StarlitPlan()); }},
    };
    return CLIPS;
}

Signal RenderFinished(const ClipRecipe& recipe) {
    Signal s = recipe.render();
    // The offset goes first, or the fades would bend towards a shifted centre; normalising comes
    // last because the earlier steps can change the peak.
    RemoveDc(s);
    if (recipe.kind == ClipKind::Effect) {
        // A one-shot starts and ends in silence; a loop must not, its ends meet each other.
        FadeEdges(s, 0.0015, 0.01);
        NormalisePeak(s, EFFECT_PEAK_DB);
    } else {
        NormalisePeak(s, MUSIC_PEAK_DB);
    }
    return s;
}

}  // namespace soundgen
