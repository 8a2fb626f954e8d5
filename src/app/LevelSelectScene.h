#pragma once

namespace app {

// Scene 2, the level selection of the chosen world: the stage pager of 20 level buttons per stage, the hints,
// the chest, and in the first world the player's room; back goes to the world selection.
void BuildLevelSelectScene();

}  // namespace app
