/*
 * Unlocks levels through the Game singleton and wipes the stored preferences on start, each behind
 * its own flag.
 */
#include "game/application/DevelopmentOnly.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "game/application/Game.h"
#include "services/core/IUnlockedLevels.h"

using namespace services;

void DevelopmentOnly::Start() {
    if (setUnlockLevel) {
        if (auto* levels = dynamic_cast<IUnlockedLevels*>(Game::Instance()))
            levels->SetUnlockedLevelNumber(unlockWorld, unlockLevel);
        else
            engine::Log::Error("[DevelopmentOnly]. No game object keeps unlocked levels; nothing unlocked");
    }
    if (clearAllPrefs) {
        if (auto* runtime = engine::Runtime::Instance()) {
            // By default the saved game lives in these same preferences, so it is wiped too; Save
            // then writes out the emptied store.
            runtime->Prefs().DeleteAll();
            runtime->Prefs().Save();
        }
    }
}
