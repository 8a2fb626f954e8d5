/*
 * Each lookup starts afresh: no value is kept between calls, so a setting asked for twice is
 * searched for twice. Get calls Find, which tries the environment first and turns to FromFile only
 * when the variable is absent; FromFile reads the file and hands its text to FromText. A fault in
 * the file is logged and ends as "no value", so Get still answers with the caller's default.
 */
#include "services/platform/PlatformSettings.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/RegularFile.h"
#include "engine/Runtime.h"
#include "rules/input/InputLimitRules.h"
#include "rules/input/JsonReadRules.h"
#include "rules/input/Utf8Rules.h"

namespace services {

namespace PlatformSettings {
namespace {

std::optional<std::string> FromFile(std::string_view name, const std::string& dataDir) {
    std::string dir = dataDir;
    if (dir.empty()) {
        auto* runtime = engine::Runtime::Instance();
        if (!runtime || runtime->DataDir().empty()) return std::nullopt;
        dir = runtime->DataDir();
    }
    const std::string path = (std::filesystem::path(dir) / SETTINGS_FILE).string();
    // Only a regular file: a FIFO put in its place would hold the start in open() for ever.
    const engine::file::ReadText file = engine::file::ReadRegular(path, InputLimitRules::SETTINGS_BYTES);
    // A missing file is an ordinary case and stays silent; other failed reads are logged.
    if (file.status == engine::file::ReadStatus::Missing) return std::nullopt;
    if (file.status != engine::file::ReadStatus::Read) {
        engine::Log::ErrorOnce("Settings file refused: " + file.error);
        return std::nullopt;
    }
    return FromText(file.text, name, path);
}

}  // namespace

std::optional<std::string> FromText(std::string_view text, std::string_view name, const std::string& source) {
    // Every setting looked up meets the same fault: it is logged once per start.
    if (text.size() > InputLimitRules::SETTINGS_BYTES) {
        engine::Log::ErrorOnce("Settings file refused: " + InputLimitRules::TooLargeMessage(
                                                               source, text.size(), InputLimitRules::SETTINGS_BYTES));
        return std::nullopt;
    }
    if (!Utf8Rules::IsValid(text)) {
        engine::Log::ErrorOnce("Settings file " + source + " is not valid UTF-8; it is ignored");
        return std::nullopt;
    }
    const auto parsed = JsonReadRules::Parse(text);
    if (!parsed || !parsed->is_object()) {
        engine::Log::ErrorOnce("Settings file " + source + " is not a JSON object; it is ignored");
        return std::nullopt;
    }
    const nlohmann::json& json = *parsed;
    const auto it = json.find(std::string(name));
    if (it == json.end()) return std::nullopt;
    // Values are not converted: {"ntp_host": 5} is refused, and Get then returns the default.
    if (!it->is_string()) {
        engine::Log::ErrorOnce("Setting '" + std::string(name) + "' in " + source + " is not a text; it is ignored");
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::string EnvironmentName(std::string_view name) {
    std::string env = "HEXFIT_";
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char ch : name) env += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return env;
}

std::optional<std::string> Find(std::string_view name, const std::string& dataDir) {
    // getenv returns null only for an unset variable, so an empty one ends the search here and the
    // file is not read.
    if (const char* value = std::getenv(EnvironmentName(name).c_str())) return std::string(value);
    return FromFile(name, dataDir);
}

std::string Get(std::string_view name, std::string_view defaultValue, const std::string& dataDir) {
    auto value = Find(name, dataDir);
    // Tests whether a value exists, not whether it has text, so an empty setting still beats the
    // default.
    return value ? *value : std::string(defaultValue);
}

}  // namespace PlatformSettings

}  // namespace services
