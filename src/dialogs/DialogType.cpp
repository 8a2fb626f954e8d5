#include "dialogs/DialogType.h"

#include <array>

namespace {
#define HEXFIT_DIALOG_NAME_ENTRY(name, singleInstance) #name,
constexpr std::array<std::string_view, DIALOG_TYPE_COUNT> TYPE_NAMES = {HEXFIT_DIALOG_TYPES(HEXFIT_DIALOG_NAME_ENTRY)};
#undef HEXFIT_DIALOG_NAME_ENTRY
#define HEXFIT_DIALOG_SINGLE_ENTRY(name, singleInstance) singleInstance,
constexpr std::array<bool, DIALOG_TYPE_COUNT> SINGLE_INSTANCE = {HEXFIT_DIALOG_TYPES(HEXFIT_DIALOG_SINGLE_ENTRY)};
#undef HEXFIT_DIALOG_SINGLE_ENTRY
constexpr std::array<std::string_view, 5> SHOW_NAMES = {"DONT_SHOW_IF_OTHERS_SHOWING", "REPLACE_CURRENT", "STACK",
                                                        "SHOW_PREVIOUS", "OVER_CURRENT"};
}  // namespace

std::string_view DialogTypeName(DialogType type) {
    const auto i = static_cast<size_t>(type);
    return i < TYPE_NAMES.size() ? TYPE_NAMES[i] : std::string_view("Unknown");
}

std::string_view DialogShowName(DialogShow mode) {
    const auto i = static_cast<size_t>(mode);
    return i < SHOW_NAMES.size() ? SHOW_NAMES[i] : std::string_view("Unknown");
}

bool IsSingleInstanceDialogType(DialogType type) {
    const auto i = static_cast<size_t>(type);
    return i < SINGLE_INSTANCE.size() && SINGLE_INSTANCE[i];
}
