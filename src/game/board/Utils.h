#pragma once
// Which mode the shared board cells are in.
class Utils {
public:
    // True while the level editor's controller is alive: cells are marked by clicks, not played.
    static bool IsMakingLevel();
};
