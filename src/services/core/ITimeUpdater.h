#pragma once
// The once-a-second tick, for countdowns that must not run their own timers.
#include <functional>

namespace services {

class ITimeUpdater {
public:
    virtual ~ITimeUpdater() = default;
    // A handler is known by (owner, tag); subscribing the same pair twice calls it twice.
    virtual void SubscribePerSecUpdate(const void* owner, int tag, std::function<void()> handler) = 0;
    // Removes the last subscription of (owner, tag).
    virtual void UnsubscribePerSecUpdate(const void* owner, int tag) = 0;
};

}  // namespace services
