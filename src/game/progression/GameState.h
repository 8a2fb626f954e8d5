#pragma once
// The chosen world and level, carried from the selection screens into the level scene and back, the daily puzzle
// when that is what the level scene plays, and the gate on touching pieces.
#include <cstdint>

struct GameState {
    static inline int chosenWorld = 1;  // 1 to 4
    static inline int chosenLevel = 1;  // 1 to 60
    static inline bool canPlay = true;  // pieces accept touches only while true
    // The UTC day of the daily puzzle the level scene plays; 0 while it plays a world's level.
    static inline int32_t dailyDay = 0;
    // The trusted day the player chose that puzzle on; 0: the day the level scene opens.
    static inline int32_t dailyBegunOn = 0;
};
