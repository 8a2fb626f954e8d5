#pragma once
// How much of each kind of outside data the game takes in. Everything here is far above what the
// game or its servers write, and far below what would make a start slow or a log huge.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace InputLimitRules {

constexpr size_t KIB = 1024;
constexpr size_t MIB = 1024 * KIB;

constexpr size_t REMOTE_CONFIGURATION_BYTES = 256 * KIB;
constexpr size_t CATALOGUE_TEXT_BYTES = 256 * KIB;
constexpr size_t CATALOGUE_PICTURE_BYTES = 4 * MIB;
constexpr size_t SETTINGS_BYTES = 64 * KIB;
constexpr size_t LEVEL_RECORD_BYTES = 64 * KIB;
constexpr size_t TRANSLATION_TABLE_BYTES = 1 * MIB;
// A stored save of a fully played game is a few kilobytes.
constexpr size_t SAVE_TEXT_BYTES = 4 * MIB;

// "<what> is N bytes, more than the M it may have"
std::string TooLargeMessage(std::string_view what, size_t size, size_t limit);

struct FileText {
    std::optional<std::string> text;
    std::string error;  // why there is no text
};
// The whole file when it is no larger than maxBytes; a larger one is not read at all.
FileText ReadFileUpTo(const std::filesystem::path& path, size_t maxBytes);

}  // namespace InputLimitRules
