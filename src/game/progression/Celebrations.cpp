/*
 * Turns level-up and achievement events into toasts with a sound. The handlers are connected on
 * enabling and build their text with Fill; Celebrate then shows and plays it.
 */
#include "game/progression/Celebrations.h"

#include <fmt/format.h>

#include "dialogs/Toast.h"
#include "engine/Log.h"
#include "game/progression/BaseAchiev.h"
#include "game/progression/GameManager.h"
#include "game/progression/Player.h"
#include "rules/progression/NumberText.h"
#include "rules/progression/UnlockLevels.h"
#include "services/audio/Sound.h"
#include "services/localization/Localization.h"

using namespace services;

namespace {
// The translation of term with "{0}" filled in; a text that does not format is shown as it stands and logged.
std::string Fill(const char* term, const std::string& value) {
    const std::string text = Localization::Localize(term);
    try {
        // The pattern is a translation known only at run time, so fmt::runtime is needed and a bad
        // pattern throws here instead of failing to compile.
        return fmt::format(fmt::runtime(text), value);
    } catch (const fmt::format_error& e) {
        engine::Log::Error(std::string("[Celebrations]. Bad format text for '") + term + "': " + e.what());
        return text;
    }
}
}  // namespace

void Celebrations::OnEnable() {
    UntilDisabled(Player::LevelUpEvent.Connect(this, &Celebrations::OnLevelUp));
    UntilDisabled(BaseAchiev::ReachedEvent.Connect(this, &Celebrations::OnAchievementReached));
}

void Celebrations::OnLevelUp() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    const int32_t level = game->Player().Level();
    Celebrate(Fill("Celebrate/LevelUp", progression::IntText(level)));
    // World numbers start at 1 and the names at index 0, so world 2 reads WORLD_NAMES[1]; 0 or
    // less means no world opens. A level that opens one celebrates twice.
    if (const int world = progression::WorldOpenedAtPlayerLevel(level); world > 0)
        Celebrate(Fill("Celebrate/WorldOpen",
                       Localization::Localize(GameManager::WORLD_NAMES[static_cast<size_t>(world - 1)])));
}

void Celebrations::OnAchievementReached(const BaseAchiev& achievement) {
    Celebrate(Fill("Celebrate/Achievement", Localization::Localize(achievement.TitleTerm)));
}

void Celebrations::Celebrate(const std::string& message) {
    Toast* toast = Toast::Instance();
    // Without a toast there is no sound either.
    if (!toast) return;
    toast->ShowMessage(message, TOAST_SECONDS);
    // Loaded at the first celebration and kept for later ones; if nothing was loaded, the next one
    // tries again.
    if (!_sound) _sound = Sound::LoadEffect("sounds/level_up");
    if (Sound* sound = Sound::Instance(); sound && _sound) sound->PlayOneShot(_sound);
}
