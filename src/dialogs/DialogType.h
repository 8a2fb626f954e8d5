#pragma once
// The kinds of game dialog and how the controller treats them.
#include <cstdint>
#include <string_view>

// The table of game dialogs: one entry per kind, in the order of its stored value, with whether the kind keeps
// one live instance at a time (the others get a new copy for every request). The enum, the names and the
// instance rule follow from it; the builder of each kind is named in the screens' dialog table
// (screens/DialogTable.cpp), which must cover every kind. A new dialog is one entry here and one builder there.
#define HEXFIT_DIALOG_TYPES(X) \
    X(QuitGame, false)         \
    X(Settings, true)          \
    X(Shop, true)              \
    X(DailyGift, true)         \
    X(ChestReward, true)       \
    X(LevelComplete, true)     \
    X(GDPR, false)             \
    X(Achievs, true)           \
    X(Rate, false)             \
    X(StarterPack, true)       \
    X(KeysOffer, true)         \
    X(RoomUpgrade, true)       \
    X(FirstOpenRoom, true)     \
    X(RoomCurrencyInfo, true)  \
    X(OurGames, false)         \
    X(DailyPuzzle, true)       \
    X(DailyComplete, true)

enum class DialogType : int32_t {
#define HEXFIT_DIALOG_ENUM_ENTRY(name, singleInstance) name,
    HEXFIT_DIALOG_TYPES(HEXFIT_DIALOG_ENUM_ENTRY)
#undef HEXFIT_DIALOG_ENUM_ENTRY
};

#define HEXFIT_DIALOG_COUNT_ENTRY(name, singleInstance) +1
inline constexpr int DIALOG_TYPE_COUNT = 0 HEXFIT_DIALOG_TYPES(HEXFIT_DIALOG_COUNT_ENTRY);
#undef HEXFIT_DIALOG_COUNT_ENTRY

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
bool IsSingleInstanceDialogType(DialogType type);
