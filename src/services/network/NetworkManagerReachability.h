#pragma once
// Network reachability from the system's network interfaces: some interface other than loopback
// is up, running and has an IPv4 or IPv6 address. A flag, not a test that a server answers.
#include <string>
#include <vector>

namespace services::NetworkReachability {

struct InterfaceState {
    std::string Name;
    bool Up = false;
    bool Running = false;
    bool Loopback = false;
    bool HasInternetAddress = false;  // IPv4 or IPv6
};

bool IsReachable(const std::vector<InterfaceState>& interfaces);
// The system's interfaces (getifaddrs); empty when they cannot be listed.
std::vector<InterfaceState> SystemInterfaces();
bool IsAnyNetworkReachable();

}  // namespace services::NetworkReachability
