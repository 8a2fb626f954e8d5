#pragma once

namespace app {

// Scene 1, the world selection: four world cards (locked until the player reaches their level), the player's
// level and score, boosters and the chest; back goes home.
void BuildWorldScene();

// The player level each world button asks for (worlds 1 to 4).
int RequiredPlayerLevel(int world);

}  // namespace app
