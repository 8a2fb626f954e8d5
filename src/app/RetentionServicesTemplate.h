#pragma once
// The part of the application template that carries achievements, offers, local notifications and the
// catalogue of the makers' other games.
#include "engine/Ref.h"

class GameManager;
namespace services {
class NotificationManager;
}  // namespace services

namespace engine {
class GameObject;
}

namespace app {

// The notification manager with the platform's services and the game's notification definitions, under root.
engine::Ref<services::NotificationManager> AddNotificationManager(engine::GameObject& root);
// The achievement manager with the game's achievements, the offer manager with its presets and the
// cross-promotion catalogue (given to the game), each on an object of its own under root.
void AddRetentionManagers(engine::GameObject& root, GameManager& game);

}  // namespace app
