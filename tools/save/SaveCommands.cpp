/*
 * Converts between saved text, dictionary JSON and printed rows. Decode and Encode both go through
 * GameSavingLogic, which hands the dictionary over in a callback, while DictionaryJson covers the
 * JSON side. Decode, Encode and Resave write to the output only after success; on failure they
 * call ReportFailure on the logger they passed down, so that same logger must have seen the
 * messages.
 */
#include "SaveCommands.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/Resave.h"
#include "engine/Preferences.h"
#include "rules/save/DictionaryJson.h"
#include "rules/save/DictionaryNumberText.h"
#include "services/saving/GameSavingLogic.h"

using namespace services;

namespace SaveTool {

int Decode(const std::string& saveText, bool pretty, ToolLogger& logger, std::ostream& out) {
    GameSavingLogic savingLogic(&logger, nullptr);
    SaveDictionary data;
    // The callback copies the dictionary, so it can still be printed after the load call has
    // returned.
    if (!savingLogic.TryLoadGame(saveText, [&](const SaveDictionary& loaded) { data = loaded; })) {
        logger.ReportFailure();
        return EXIT_FAILED;
    }
    if (pretty) {
        // The replace handler swaps invalid UTF-8 for U+FFFD; the default one would throw in the
        // middle of the command.
        out << data.dump(2, ' ', false, SaveDictionary::error_handler_t::replace) << '\n';
    } else {
        out << DictionaryJson::Write(data) << '\n';
    }
    return EXIT_OK;
}

int Encode(const std::string& json, ToolLogger& logger, std::ostream& out) {
    GameSavingLogic savingLogic(&logger, nullptr);
    const std::string saveText = savingLogic.SaveGameToString([&] {
        auto data = DictionaryJson::Read(json);
        // Valid JSON such as [1] is refused too, since a save must be an object. The null test
        // comes first because the second test dereferences the value.
        if (!data || !data->is_object()) throw std::runtime_error("The JSON text is malformed or not an object");
        return *data;
    });
    if (saveText.empty()) {
        logger.ReportFailure();
        return EXIT_FAILED;
    }
    out << saveText << '\n';
    return EXIT_OK;
}

int ListPreferences(const std::string& dataDir, std::ostream& out) {
    const std::filesystem::path path = std::filesystem::path(dataDir) / "prefs.db";
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code error;
    // Opening would create an empty store; a wrong folder should be reported instead.
    if (!std::filesystem::is_regular_file(path, error)) {
        std::cerr << "No stored preferences at " << path.string() << '\n';
        return EXIT_FAILED;
    }
    const auto prefs = engine::Preferences::Open(path.string());
    if (!prefs) return EXIT_FAILED;
    for (const std::string& key : prefs->Keys()) {
        // A key without a reported type is listed as a string.
        switch (prefs->GetType(key).value_or(engine::PreferenceType::String)) {
            case engine::PreferenceType::Int:
                out << key << "\tint\t" << NumberText::FormatInteger(prefs->GetInt(key)) << '\n';
                break;
            case engine::PreferenceType::Float:
                // Nine digits give back the very float.
                out << key << "\tfloat\t" << NumberText::FormatGeneral(prefs->GetFloat(key), 9) << '\n';
                break;
            case engine::PreferenceType::String:
                // JSON quoting escapes tabs and newlines, so a value cannot split its row.
                out << key << "\tstring\t"
                    << SaveDictionary(prefs->GetString(key))
                           .dump(-1, ' ', false, SaveDictionary::error_handler_t::replace)
                    << '\n';
                break;
        }
    }
    return EXIT_OK;
}

int Resave(const std::string& saveText, ToolLogger& logger, std::ostream& out) {
    const ResaveResult result = ResaveGame(saveText, logger);
    // Availability is tested before success, so scripts can tell exit code 2 from a failed resave,
    // which gives 1.
    if (!result.Available) {
        std::cerr << "resave is not available yet: this build has no headless game to load the save into\n";
        return EXIT_UNAVAILABLE;
    }
    if (!result.Success) {
        logger.ReportFailure();
        return EXIT_FAILED;
    }
    out << result.SaveText << '\n';
    return EXIT_OK;
}

}  // namespace SaveTool
