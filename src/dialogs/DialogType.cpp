/*
 * Maps dialog kinds and show modes to printable names, and tells which kinds are limited to one
 * instance. The names come from tables indexed by the enum's numeric value, so table order and
 * enum values must change together.
 */
#include "dialogs/DialogType.h"

#include <array>

namespace {
// Entry i names the DialogType of value i: "GDPR" stands at index 6 because DialogType::GDPR is 6.
// A kind added in the middle shifts all later names.
constexpr std::array<std::string_view, DIALOG_TYPE_COUNT> TYPE_NAMES = {
    "QuitGame", "Settings",    "Shop",      "DailyGift",   "ChestReward",   "LevelComplete",    "GDPR",    "Achievs",
    "Rate",     "StarterPack", "KeysOffer", "RoomUpgrade", "FirstOpenRoom", "RoomCurrencyInfo", "OurGames"};
constexpr std::array<std::string_view, 5> SHOW_NAMES = {"DONT_SHOW_IF_OTHERS_SHOWING", "REPLACE_CURRENT", "STACK",
                                                        "SHOW_PREVIOUS", "OVER_CURRENT"};
}  // namespace

std::string_view DialogTypeName(DialogType type) {
    // A negative value turns into a huge size_t, so the single upper bound check catches it too
    // and yields "Unknown".
    const auto i = static_cast<size_t>(type);
    return i < TYPE_NAMES.size() ? TYPE_NAMES[i] : std::string_view("Unknown");
}

std::string_view DialogShowName(DialogShow mode) {
    const auto i = static_cast<size_t>(mode);
    return i < SHOW_NAMES.size() ? SHOW_NAMES[i] : std::string_view("Unknown");
}

bool IsSingleInstanceDialogType(DialogType type) {
    switch (type) {
        case DialogType::Settings:
        case DialogType::Shop:
        case DialogType::DailyGift:
        case DialogType::ChestReward:
        case DialogType::LevelComplete:
        case DialogType::Achievs:
        case DialogType::StarterPack:
        case DialogType::KeysOffer:
        case DialogType::RoomUpgrade:
        case DialogType::FirstOpenRoom:
        case DialogType::RoomCurrencyInfo: return true;
        // QuitGame, GDPR, Rate and OurGames end here, as does a value outside the enum; a new kind
        // does too until it is listed above.
        default: return false;
    }
}
