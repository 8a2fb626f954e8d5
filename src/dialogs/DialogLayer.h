#pragma once
// The dialog layer of a scene: the DialogController and the dimming overlay behind the dialogs. Each dialog is
// a root canvas of its own above the scene; single-instance dialogs keep theirs across scene loads.

class DialogController;

namespace ui {

// Builds the layer in the scene being built and returns its controller (register the templates on it).
DialogController& BuildDialogLayer();

}  // namespace ui
