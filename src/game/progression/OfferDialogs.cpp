/*
 * Ties the offer dialog types to their popups' Build functions. StarterPack2 needs no entry, as
 * OfferManager opens it under StarterPack.
 */
#include "game/progression/OfferDialogs.h"

#include "dialogs/DialogController.h"
#include "game/progression/KeysOfferPopup.h"
#include "game/progression/StarterPackPopup.h"

void RegisterOfferDialogs(DialogController& controller) {
    controller.SetTemplate(DialogType::StarterPack, MakeDialogTemplate<StarterPackPopup>(&StarterPackPopup::Build));
    controller.SetTemplate(DialogType::KeysOffer, MakeDialogTemplate<KeysOfferPopup>(&KeysOfferPopup::Build));
}
