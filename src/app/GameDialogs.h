#pragma once
// Every scene's interface layers with the template of every dialog the game can open, so a dialog asked for
// by type (the completion popup after a level, the shop when hints run out, an offer, the daily gift, the
// rooms) finds its template in whichever scene it opens.
class DialogController;

namespace app {

// Registers a template for each of the fifteen dialog types on the controller.
void RegisterGameDialogs(DialogController& controller);
// Builds the dialog layer, the toast and the fader in the scene being built, with every template registered.
DialogController& BuildSceneDialogs();

}  // namespace app
