/*
 * Ties the two offer popups to their dialog types; each template pairs a popup class with that
 * class's own Build function.
 */
#include "progression/OfferDialogs.h"

#include "progression/KeysOfferPopup.h"
#include "progression/StarterPackPopup.h"
#include "ui/DialogController.h"

void RegisterOfferDialogs(DialogController& controller) {
    controller.SetTemplate(DialogType::StarterPack, MakeDialogTemplate<StarterPackPopup>(&StarterPackPopup::Build));
    controller.SetTemplate(DialogType::KeysOffer, MakeDialogTemplate<KeysOfferPopup>(&KeysOfferPopup::Build));
}
