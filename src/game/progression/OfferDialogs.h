#pragma once
// The offer popups as templates for a scene's dialog controller.
class DialogController;

// Registers StarterPack and KeysOffer.
void RegisterOfferDialogs(DialogController& controller);
