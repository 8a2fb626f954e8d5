#pragma once
// The part of the application template that carries the platform services: the ad networks, the
// store with the game's products, the cloud save and the social services.
#include "engine/Ref.h"

namespace services {
class AdManager;
class BillingManager;
}  // namespace services

namespace engine {
class GameObject;
}

namespace app {

struct AppOptions;

// The ad manager and its networks, in priority order, under root.
engine::Ref<services::AdManager> AddAdManager(engine::GameObject& root);
// The billing manager with the game's product controller and the store services, under root.
engine::Ref<services::BillingManager> AddBillingManager(engine::GameObject& root);
// CloudManager and NativeSocialManager: roots of their own that keep themselves across scenes.
void AddSocialManagers();

// The development aids asked for on the command line; before the application object starts.
void AddDevelopmentAids(const AppOptions& options);

}  // namespace app
