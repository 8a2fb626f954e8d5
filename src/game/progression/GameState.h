#pragma once
// The chosen world and level, carried from the selection screens into the level scene and back, and the gate on
// touching pieces.

struct GameState {
    static inline int chosenWorld = 1;  // 1 to 4
    static inline int chosenLevel = 1;  // 1 to 60
    static inline bool canPlay = true;  // pieces accept touches only while true
};
