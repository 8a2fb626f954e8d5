/*
 * Creates the dialog layer, then the toast, then makes sure the fader exists, and hands back the
 * dialog layer's controller.
 */
#include "dialogs/UiLayers.h"

#include "dialogs/DialogLayer.h"
#include "dialogs/ScreenFader.h"
#include "dialogs/Toast.h"

namespace ui {

DialogController& BuildUiLayers() {
    DialogController& controller = BuildDialogLayer();
    BuildToast();
    ScreenFader::Ensure();
    return controller;
}

}  // namespace ui
