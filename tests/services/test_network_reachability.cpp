// Reachability is a flag from the interfaces: some non-loopback interface up, running, with an address.
#include <gtest/gtest.h>

#include "services/network/NetworkManagerReachability.h"

using namespace services;

namespace {

using NetworkReachability::InterfaceState;

// Hands made-up interface lists to IsReachable, so the result does not depend on the network of
// the machine running the test.
TEST(NetworkReachability, NeedsAnInterfaceThatIsUpRunningAddressedAndNotLoopback) {
    // The flags are, in order: up, running, loopback, has an address.
    const InterfaceState loopback{"lo", true, true, true, true};
    const InterfaceState wired{"eth0", true, true, false, true};
    const InterfaceState down{"eth1", false, false, false, true};
    const InterfaceState noCarrier{"wlan0", true, false, false, true};
    const InterfaceState noAddress{"eth2", true, true, false, false};

    EXPECT_FALSE(NetworkReachability::IsReachable({}));
    EXPECT_FALSE(NetworkReachability::IsReachable({loopback}));
    // Conditions are not pooled across interfaces: one entry must meet them all by itself.
    EXPECT_FALSE(NetworkReachability::IsReachable({loopback, down, noCarrier, noAddress}));
    EXPECT_TRUE(NetworkReachability::IsReachable({loopback, wired}));
}

}  // namespace
