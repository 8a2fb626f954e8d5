/*
 * Maps dialog types to the templates that build their popups and hands those templates to a
 * DialogController. GameDialogTemplate holds the whole mapping, and both RegisterGameDialogs
 * overloads go through it, one for the full range of types and one for a chosen list. BuildGameUi
 * uses the list form on the controller it gets from BuildUiLayers.
 */
#include "screens/DialogTable.h"

#include "dialogs/DialogController.h"
#include "dialogs/UiLayers.h"
#include "game/progression/DailyBonusPopup.h"
#include "game/progression/KeysOfferPopup.h"
#include "game/progression/StarterPackPopup.h"
#include "game/progression/popups/ChestPopup.h"
#include "game/progression/popups/DailyCompletePopup.h"
#include "game/progression/popups/LevelCompletePopup.h"
#include "game/progression/popups/ProgressionDialogs.h"
#include "game/progression/rooms/RoomUpgradePopup.h"
#include "screens/popups/AchievsPopup.h"
#include "screens/popups/AchievsSource.h"
#include "screens/popups/DailyPuzzlePopup.h"
#include "screens/popups/GdprPopup.h"
#include "screens/popups/OurGamesDialog.h"
#include "screens/popups/QuitPopup.h"
#include "screens/popups/RatePopup.h"
#include "screens/popups/SettingsPopup.h"
#include "screens/shop/ShopDialog.h"

// A type without a builder does not compile.
#pragma GCC diagnostic error "-Wswitch"

DialogTemplate GameDialogTemplate(DialogType type) {
    // There is deliberately no default label: it would silence -Wswitch, and a new enumerator
    // without a case would then compile and get the empty template.
    switch (type) {
        // The friendly quit confirmation fills the QuitGame slot (QuitGameDialog is the plain yes/no one).
        case DialogType::QuitGame: return MakeDialogTemplate<QuitPopup>(&BuildQuitPopup);
        case DialogType::Settings: return MakeDialogTemplate<SettingsPopup>(&BuildSettingsPopup);
        case DialogType::Shop: return MakeDialogTemplate<ShopDialog>(&ShopDialog::Build);
        case DialogType::DailyGift: return MakeDialogTemplate<DailyBonusPopup>(&DailyBonusPopup::Build);
        case DialogType::ChestReward: return MakeDialogTemplate<ChestPopup>(&BuildChestPopup);
        case DialogType::LevelComplete: return MakeDialogTemplate<LevelCompletePopup>(&BuildLevelCompletePopup);
        case DialogType::GDPR: return MakeDialogTemplate<GdprPopup>(&BuildGdprPopup);
        case DialogType::Achievs:
            // BuildAchievsPopup also needs a source of entries, so a lambda supplies it and leaves
            // a builder that takes just the root object, like the others.
            return MakeDialogTemplate<AchievsPopup>(
                [](engine::GameObject& root) { return BuildAchievsPopup(root, &ui::CurrentAchievementEntries); });
        case DialogType::Rate: return MakeDialogTemplate<RatePopup>(&BuildRatePopup);
        case DialogType::StarterPack: return MakeDialogTemplate<StarterPackPopup>(&StarterPackPopup::Build);
        case DialogType::KeysOffer: return MakeDialogTemplate<KeysOfferPopup>(&KeysOfferPopup::Build);
        case DialogType::RoomUpgrade: return MakeDialogTemplate<RoomUpgradePopup>(&BuildRoomUpgradePopup);
        case DialogType::FirstOpenRoom: return MakeDialogTemplate<FirstOpenRoomPopup>(&BuildFirstOpenRoomPopup);
        case DialogType::RoomCurrencyInfo:
            return MakeDialogTemplate<RoomCurrencyInfoPopup>(&BuildRoomCurrencyInfoPopup);
        case DialogType::OurGames: return MakeDialogTemplate<OurGamesDialog>(&OurGamesDialog::Build);
        case DialogType::DailyPuzzle: return MakeDialogTemplate<DailyPuzzlePopup>(&DailyPuzzlePopup::Build);
        case DialogType::DailyComplete: return MakeDialogTemplate<DailyCompletePopup>(&DailyCompletePopup::Build);
    }
    // Reached only by a value that matches no case, such as an out-of-range number cast to
    // DialogType.
    return {};
}

void RegisterGameDialogs(DialogController& controller) {
    // Relies on the enumerators running from 0 to DIALOG_TYPE_COUNT - 1 without gaps. A gap would
    // register an empty template, and an enumerator at or beyond the count would be left out.
    for (int i = 0; i < DIALOG_TYPE_COUNT; ++i) {
        const auto type = static_cast<DialogType>(i);
        controller.SetTemplate(type, GameDialogTemplate(type));
    }
}

void RegisterGameDialogs(DialogController& controller, std::initializer_list<DialogType> types) {
    // Sets just the listed types and touches no others; a type listed twice is simply set again.
    for (DialogType type : types) controller.SetTemplate(type, GameDialogTemplate(type));
}

namespace ui {

DialogController& BuildGameUi() {
    // Kept as a reference, so the templates land on the controller that BuildUiLayers returned and
    // that the caller receives.
    DialogController& controller = BuildUiLayers();
    // The other dialog types get no template from this call, so they have to be registered
    // separately through either overload.
    RegisterGameDialogs(controller, {DialogType::QuitGame, DialogType::Settings, DialogType::GDPR, DialogType::Rate,
                                     DialogType::Achievs});
    return controller;
}

}  // namespace ui
