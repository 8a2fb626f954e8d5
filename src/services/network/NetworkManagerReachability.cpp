/*
 * Lists the system's interfaces, folds the per-address entries into one state per name, and asks
 * whether one of them qualifies. The decision is apart from the system call, so it also works on a
 * hand-made list. A failed listing gives an empty one, which counts as unreachable.
 */
#include "services/network/NetworkManagerReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <memory>

namespace services {

namespace NetworkReachability {
namespace {
struct InterfaceListFree {
    void operator()(ifaddrs* list) const { ::freeifaddrs(list); }
};
}  // namespace

bool IsReachable(const std::vector<InterfaceState>& interfaces) {
    return std::any_of(interfaces.begin(), interfaces.end(), [](const InterfaceState& i) {
        return i.Up && i.Running && !i.Loopback && i.HasInternetAddress;
    });
}

std::vector<InterfaceState> SystemInterfaces() {
    ifaddrs* found = nullptr;
    if (::getifaddrs(&found) != 0) return {};
    // Takes ownership as soon as the call succeeds, so the list is freed even if push_back throws.
    // The names are copied into strings before that.
    const std::unique_ptr<ifaddrs, InterfaceListFree> list(found);
    // getifaddrs lists an interface once per address: merge them by name.
    std::vector<InterfaceState> interfaces;
    for (const ifaddrs* entry = found; entry; entry = entry->ifa_next) {
        if (!entry->ifa_name) continue;
        auto it = std::find_if(interfaces.begin(), interfaces.end(),
                               [&](const InterfaceState& i) { return i.Name == entry->ifa_name; });
        if (it == interfaces.end()) {
            interfaces.push_back({entry->ifa_name});
            it = std::prev(interfaces.end());
        }
        it->Up = it->Up || (entry->ifa_flags & IFF_UP) != 0;
        it->Running = it->Running || (entry->ifa_flags & IFF_RUNNING) != 0;
        it->Loopback = it->Loopback || (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // An entry may have no address at all, so the pointer is tested before its family is read.
        if (entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6))
            it->HasInternetAddress = true;
    }
    return interfaces;
}

bool IsAnyNetworkReachable() { return IsReachable(SystemInterfaces()); }

}  // namespace NetworkReachability

}  // namespace services
