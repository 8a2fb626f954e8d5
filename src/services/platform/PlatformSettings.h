#pragma once
// Settings an operator may change without a new build: the time server pool and the remote
// configuration address. A setting is looked up in this order:
//   1. the environment variable HEXFIT_<NAME> (name in upper case), e.g. HEXFIT_NTP_HOST;
//   2. the key <name> of the JSON object in "settings.json" in the data folder,
//      e.g. {"ntp_host": "time.example.org", "remote_config_url": "https://host/games/remote_configs"};
//   3. the built-in default.
// A value that is set but empty counts as set (an empty "ntp_host" switches network time off).
#include <optional>
#include <string>
#include <string_view>

namespace services::PlatformSettings {

constexpr const char* NTP_HOST = "ntp_host";
constexpr const char* REMOTE_CONFIG_URL = "remote_config_url";
constexpr const char* SETTINGS_FILE = "settings.json";

// The value of a setting, or none when neither the environment nor the file sets it.
// dataDir empty: the running engine's data folder (no file when there is no engine).
std::optional<std::string> Find(std::string_view name, const std::string& dataDir = "");
std::string Get(std::string_view name, std::string_view defaultValue, const std::string& dataDir = "");

// The setting in the text of a settings file (source names it in the log), or none.
std::optional<std::string> FromText(std::string_view text, std::string_view name, const std::string& source);

// The environment variable of a setting: "ntp_host" → "HEXFIT_NTP_HOST".
std::string EnvironmentName(std::string_view name);

}  // namespace services::PlatformSettings
