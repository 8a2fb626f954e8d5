/*
 * Keeps the first manager to awake as the shared instance until that same object goes, and answers
 * connectivity questions from the interface list.
 */
#include "services/network/NetworkManager.h"

#include "services/network/NetworkManagerReachability.h"

namespace services {

NetworkManager::~NetworkManager() {
    if (_instance == this) _instance = nullptr;
}

void NetworkManager::Awake() {
    if (!_instance) _instance = this;
}

void NetworkManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

bool NetworkManager::IsInternetAvailable() { return NetworkReachability::IsAnyNetworkReachable(); }

}  // namespace services
