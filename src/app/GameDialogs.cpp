#include "app/GameDialogs.h"

#include "dialogs/DialogController.h"
#include "dialogs/UiLayers.h"
#include "screens/DialogTable.h"

namespace app {

DialogController& BuildSceneDialogs() {
    DialogController& controller = ui::BuildUiLayers();
    RegisterGameDialogs(controller);
    return controller;
}

}  // namespace app
