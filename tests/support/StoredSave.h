#pragma once
// The saved game in stored preferences, read as the game reads it at its start; none when nothing is stored
// or the stored text does not load.
#include <optional>
#include <string>

#include "engine/Preferences.h"
#include "rules/save/Dictionary.h"
#include "services/saving/GameSavingLogic.h"

namespace testsupport {

inline std::optional<SaveDictionary> StoredSave(engine::Preferences& prefs) {
    std::optional<SaveDictionary> data;
    services::GameSavingLogic logic(nullptr, nullptr);
    logic.TryLoadGame(prefs.GetString(services::GameSavingLogic::SAVE_KEY),
                      [&](const SaveDictionary& loaded) { data = loaded; });
    return data;
}

}  // namespace testsupport
