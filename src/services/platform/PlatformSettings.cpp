/*
 * Resolves a named text setting from the process environment or a JSON file. Find returns an empty
 * optional when neither source has the name, and Get turns that into the caller's default. Nothing
 * is cached here, so each lookup that the environment does not answer opens and parses the file
 * again.
 */
#include "services/platform/PlatformSettings.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace PlatformSettings {
namespace {

std::optional<std::string> FromFile(std::string_view name, const std::string& dataDir) {
    std::string dir = dataDir;
    if (dir.empty()) {
        auto* runtime = engine::Runtime::Instance();
        if (!runtime || runtime->DataDir().empty()) return std::nullopt;
        dir = runtime->DataDir();
    }
    const std::filesystem::path path = std::filesystem::path(dir) / SETTINGS_FILE;
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, malformed text gives a discarded value, which is not an
    // object, so it takes the error branch below instead of throwing.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("Settings file " + path.string() + " is not a JSON object; it is ignored");
        return std::nullopt;
    }
    const auto it = json.find(std::string(name));
    if (it == json.end()) return std::nullopt;
    if (!it->is_string()) {
        engine::Log::Error("Setting '" + std::string(name) + "' in " + path.string() + " is not a text; it is ignored");
        return std::nullopt;
    }
    return it->get<std::string>();
}

}  // namespace

std::string EnvironmentName(std::string_view name) {
    std::string env = "HEXFIT_";
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char ch : name) env += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return env;
}

std::optional<std::string> Find(std::string_view name, const std::string& dataDir) {
    // getenv gives null for an unset variable, so an empty one still wins over the file.
    if (const char* value = std::getenv(EnvironmentName(name).c_str())) return std::string(value);
    return FromFile(name, dataDir);
}

std::string Get(std::string_view name, std::string_view defaultValue, const std::string& dataDir) {
    auto value = Find(name, dataDir);
    return value ? *value : std::string(defaultValue);
}

}  // namespace PlatformSettings
