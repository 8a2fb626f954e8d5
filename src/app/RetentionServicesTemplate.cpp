/*
 * Builds the managers for notifications, achievements, celebrations, offers and the list of other
 * games, and fills them with the game's definitions. The notification manager shares one object
 * with its services and its notification, while the other managers get an object each under the
 * root. The caller receives the notification manager as the result; the other games' manager is
 * handed to the game directly.
 */
#include "app/RetentionServicesTemplate.h"

#include "engine/GameObject.h"
#include "game/progression/AchievCatalogue.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/Celebrations.h"
#include "game/progression/GameManager.h"
#include "game/progression/OfferDefaultPresets.h"
#include "game/progression/OfferManager.h"
#include "services/notifications/LongTimeNotification.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/PlatformNotificationFacility.h"
#include "services/notifications/UTNotificationsService.h"
#include "services/notifications/WSANativeNotificationService.h"
#include "services/ourgames/OurGamesManager.h"

using namespace services;

namespace app {
namespace {
// This game's name in the makers' catalogue: it is left out of the list and names the referrer.
constexpr const char* OUR_GAME_NAME = "Hexfit";
}  // namespace

engine::Ref<NotificationManager> AddNotificationManager(engine::GameObject& root) {
    engine::GameObject& object = engine::GameObject::Create("Notifications", &root);
    auto& manager = object.AddComponent<NotificationManager>();
    // The platform facility is created here and passed to the service's constructor, so the
    // service itself names no platform.
    auto& local = object.AddComponent<UTNotificationsService>(CreatePlatformNotificationFacility());
    auto& windowsStore = object.AddComponent<WSANativeNotificationService>();
    // Both services must exist before the list is set; the local one stands first.
    manager.SetServices({&local, &windowsStore});
    auto& longTime = object.AddComponent<LongTimeNotification>();
    manager.SetNotifications({&longTime});
    return &manager;
}

// Needs an existing GameManager, since the last step stores the other games' manager in it.
void AddRetentionManagers(engine::GameObject& root, GameManager& game) {
    auto& achievements = engine::GameObject::Create("AchievementManager", &root).AddComponent<AchievementManager>();
    achievements.SetAchievs(AchievCatalogue::DefaultAchievements());

    engine::GameObject::Create("Celebrations", &root).AddComponent<Celebrations>();

    auto& offers = engine::GameObject::Create("OfferManager", &root).AddComponent<OfferManager>();
    offers.OfferPresets = DefaultOfferPresets();

    auto& ourGames = engine::GameObject::Create("OurGamesManager", &root).AddComponent<OurGamesManager>();
    ourGames.SetGameName(OUR_GAME_NAME);
    game.SetOurGamesManager(&ourGames);
}

}  // namespace app
