#pragma once
// Every scene's interface layers with the template of every dialog the game can open, so a dialog asked for
// by type (the completion popup after a level, the shop when hints run out, an offer, the daily gift, the
// rooms) finds its template in whichever scene it opens.
class DialogController;

namespace app {

// Builds the dialog layer, the toast and the fader in the scene being built, with every template registered
// (screens/DialogTable.h).
DialogController& BuildSceneDialogs();

}  // namespace app
