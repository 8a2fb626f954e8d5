#pragma once

namespace app {

// Scene 0, the home screen: the title, the play button, the player's level and statistics, settings and the
// small buttons; the back key asks whether to quit.
void BuildHomeScene();

}  // namespace app
