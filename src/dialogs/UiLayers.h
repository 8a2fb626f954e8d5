#pragma once
// The interface layers every scene has above its content: the dialog layer, the toast, and the screen fader
// (one for the whole run).

class DialogController;

namespace ui {

// Builds them in the scene being built; returns the dialog controller for the templates.
DialogController& BuildUiLayers();

}  // namespace ui
