#pragma once
// The builder of every game dialog, by type (the types themselves are the table in dialogs/DialogType.h).
// Every scene registers them all; tests register the few they show.
#include <initializer_list>

#include "dialogs/DialogType.h"

class DialogController;
struct DialogTemplate;

// The template that builds a dialog of this type.
DialogTemplate GameDialogTemplate(DialogType type);
// Registers the template of every type, or of the types given.
void RegisterGameDialogs(DialogController& controller);
void RegisterGameDialogs(DialogController& controller, std::initializer_list<DialogType> types);

namespace ui {

// Builds the interface layers in the scene being built with the templates of the menus' own dialogs
// (quit, settings, consent, rating, achievements); returns the controller.
DialogController& BuildGameUi();

}  // namespace ui
