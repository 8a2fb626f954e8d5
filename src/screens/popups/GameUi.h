#pragma once
// Every scene's interface layers (dialogs, toast, fader) with the game's dialog templates registered.
//
// Each dialog's engineer adds the line for their own DialogType in RegisterGameDialogTemplates
// (GameUi.cpp): controller.SetTemplate(DialogType::X, MakeDialogTemplate<XDialog>(&BuildXDialog)).

class DialogController;

namespace ui {

void RegisterGameDialogTemplates(DialogController& controller);
// Builds the layers in the scene being built and registers the templates; returns the controller.
DialogController& BuildGameUi();

}  // namespace ui
