#pragma once
// The kinds of game dialog and how the controller treats them.
#include <cstdint>
#include <string_view>

enum class DialogType : int32_t {
    QuitGame = 0,
    Settings = 1,
    Shop = 2,
    DailyGift = 3,
    ChestReward = 4,
    LevelComplete = 5,
    GDPR = 6,
    Achievs = 7,
    Rate = 8,
    StarterPack = 9,
    KeysOffer = 10,
    RoomUpgrade = 11,
    FirstOpenRoom = 12,
    RoomCurrencyInfo = 13,
    OurGames = 14,
};

inline constexpr int DIALOG_TYPE_COUNT = 15;

// The show modes: what happens to the dialog already open when another is asked for.
enum class DialogShow : int32_t {
    DONT_SHOW_IF_OTHERS_SHOWING = 0,
    REPLACE_CURRENT = 1,
    STACK = 2,
    SHOW_PREVIOUS = 3,
    OVER_CURRENT = 4,
};

std::string_view DialogTypeName(DialogType type);
std::string_view DialogShowName(DialogShow mode);
// Kinds with one live instance at a time (the others get a new copy for every request).
bool IsSingleInstanceDialogType(DialogType type);
