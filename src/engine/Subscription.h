#pragma once
// A subscription that ends itself: the handle unsubscribes when it is reset, reassigned or goes out of scope.
// It holds only a weak reference to what it subscribed to, so an event that dies first leaves a harmless handle.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// What a handle can cancel: the handler list of an event, or anything else that hands out handles.
class SubscriptionSource {
public:
    virtual ~SubscriptionSource() = default;
    virtual void Cancel(uint64_t id) = 0;
    virtual bool Has(uint64_t id) const = 0;
};
}  // namespace detail

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::SubscriptionSource> source, uint64_t id) : _source(std::move(source)), _id(id) {}
    ~Subscription() { Reset(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : _source(std::move(other._source)), _id(other._id) {
        other._source.reset();
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _source = std::move(other._source);
            _id = other._id;
            other._source.reset();
        }
        return *this;
    }

    // Unsubscribes now; nothing happens when the event is gone or the handler was already removed.
    void Reset() {
        if (auto source = _source.lock()) source->Cancel(_id);
        _source.reset();
    }
    // True while the handler is still in its event.
    bool Connected() const {
        auto source = _source.lock();
        return source && source->Has(_id);
    }

private:
    std::weak_ptr<detail::SubscriptionSource> _source;
    uint64_t _id = 0;
};

// Handles kept together, all ended at once (on Clear or when the holder goes).
class Subscriptions {
public:
    void Add(Subscription subscription) { _all.push_back(std::move(subscription)); }
    void Add(Subscriptions more) {
        for (auto& subscription : more._all) _all.push_back(std::move(subscription));
        more._all.clear();
    }
    Subscriptions& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }
    void Clear() {
        // Moved out first: a handler list that ends a subscription may reach back here.
        auto ending = std::move(_all);
        _all.clear();
    }
    bool Empty() const { return _all.empty(); }
    size_t Size() const { return _all.size(); }

private:
    std::vector<Subscription> _all;
};

}  // namespace engine
