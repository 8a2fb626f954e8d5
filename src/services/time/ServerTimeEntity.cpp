/*
 * Guards the blocking network query with a reachability check and turns its exceptions into an
 * error text.
 */
#include "services/time/ServerTimeEntity.h"

#include "services/core/INetworkChecker.h"
#include "services/network/NetworkManagerReachability.h"

bool ServerTimeEntity::CanGetUtcNow() {
    // An empty host is tested first, so a disabled source does not even probe the network.
    if (_getter.Host().empty()) return false;  // network time switched off by the settings
    return _networkChecker ? _networkChecker->IsInternetAvailable() : NetworkReachability::IsAnyNetworkReachable();
}

bool ServerTimeEntity::TryGetUtcNow(UtcTime& utcNow, std::string& error) {
    try {
        utcNow = _getter.GetNetworkTime();
        error.clear();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}
