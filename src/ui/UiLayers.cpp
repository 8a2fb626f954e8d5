/*
 * Builds the dialog layer, toast and fader, and returns the dialog layer's controller to the
 * caller.
 */
#include "ui/UiLayers.h"

#include "ui/DialogLayer.h"
#include "ui/ScreenFader.h"
#include "ui/Toast.h"

namespace ui {

DialogController& BuildUiLayers() {
    DialogController& controller = BuildDialogLayer();
    BuildToast();
    ScreenFader::Ensure();
    return controller;
}

}  // namespace ui
