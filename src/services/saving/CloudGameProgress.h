#pragma once
// What the cloud save needs of the game: its progress figures for the conflict rule and a way to
// adopt a cloud copy. The game's application object supplies it.
#include <cstdint>
#include <string>

namespace services {

class ICloudGameProgress {
public:
    virtual ~ICloudGameProgress() = default;
    virtual int32_t CurrentScore() = 0;
    virtual int32_t FinishedLevelsCount() = 0;
    // Seconds of play summed over all runs.
    virtual double TotalPlayTimeSeconds() = 0;
    // Loads the saved-game text into the game and restarts it when that worked.
    virtual void LoadFromCloud(const std::string& base64SaveJson) = 0;
};

}  // namespace services
