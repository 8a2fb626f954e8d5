#pragma once

namespace services {

// Lets framework tools set a world's unlocked level on the game's application object, which lives
// in a higher layer.

class IUnlockedLevels {
public:
    virtual ~IUnlockedLevels() = default;
    virtual void SetUnlockedLevelNumber(int worldNumber, int levelNumber) = 0;
};

}  // namespace services
