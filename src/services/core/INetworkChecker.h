#pragma once

namespace services {

// Whether the internet may be reached, for services that should not even try without it.

class INetworkChecker {
public:
    virtual ~INetworkChecker() = default;
    // A reachability flag (some network is up), not proof that a server answers.
    virtual bool IsInternetAvailable() = 0;
};

}  // namespace services
