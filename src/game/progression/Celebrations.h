#pragma once
// A short moment for what the player has earned away from the board: a new player level, a world it opens, an
// achievement reached. Each comes as a toast with the level-up sound. Lives on the application object, so it
// hears them in every scene.
#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {
class AudioClip;
}
class BaseAchiev;

class Celebrations : public engine::Component {
public:
    static constexpr double TOAST_SECONDS = 3.0;

    void OnEnable() override;

    void OnLevelUp();
    void OnAchievementReached(const BaseAchiev& achievement);

private:
    void Celebrate(const std::string& message);

    std::shared_ptr<engine::AudioClip> _sound;
};
