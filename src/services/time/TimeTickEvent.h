#pragma once
// An event without arguments whose handler list may be changed from any thread: every change
// builds a new list and swaps it in with compare-and-swap, so raising it never sees a half-made
// list. Raised only from the main thread's frame tick.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Event.h"
#include "engine/Subscription.h"

namespace services {

class TimeTickEvent {
public:
    TimeTickEvent() : _source(std::make_shared<Source>(*this)) {}
    TimeTickEvent(const TimeTickEvent&) = delete;
    TimeTickEvent& operator=(const TimeTickEvent&) = delete;

    // A handler for as long as the returned handle lives.
    engine::Subscription Connect(std::function<void()> handler) {
        const int tag = _nextTag.fetch_add(1);
        Subscribe(_source.get(), tag, std::move(handler));
        return engine::Subscription(std::weak_ptr<engine::detail::SubscriptionSource>(_source),
                                    static_cast<uint64_t>(tag));
    }

    template <typename T, typename R>
    void Subscribe(T* object, R (T::*member)()) {
        Change([&](engine::Event<>& handlers) { handlers.Subscribe(object, member); });
    }
    template <typename T, typename R>
    void Unsubscribe(T* object, R (T::*member)()) {
        Change([&](engine::Event<>& handlers) { handlers.Unsubscribe(object, member); });
    }
    template <typename T, typename R>
    bool Contains(T* object, R (T::*member)()) const {
        auto handlers = _handlers.load();
        return handlers && handlers->Contains(object, member);
    }
    void Subscribe(const void* owner, int tag, std::function<void()> handler) {
        Change([&](engine::Event<>& handlers) { handlers.Subscribe(owner, tag, handler); });
    }
    void Unsubscribe(const void* owner, int tag) {
        Change([&](engine::Event<>& handlers) { handlers.Unsubscribe(owner, tag); });
    }

    void Invoke() const {
        if (auto handlers = _handlers.load()) handlers->Invoke();
    }
    size_t Count() const {
        auto handlers = _handlers.load();
        return handlers ? handlers->Count() : 0;
    }

private:
    // Ends the handles' handlers through the same swap as every other change.
    struct Source final : engine::detail::SubscriptionSource {
        explicit Source(TimeTickEvent& event) : event(event) {}
        void Cancel(uint64_t id) override { event.Unsubscribe(this, static_cast<int>(id)); }
        bool Has(uint64_t id) const override {
            auto handlers = event._handlers.load();
            return handlers && handlers->Contains(this, static_cast<int>(id));
        }
        TimeTickEvent& event;
    };

    template <typename F>
    void Change(F&& change) {
        std::shared_ptr<const engine::Event<>> current = _handlers.load();
        for (;;) {
            auto next = current ? std::make_shared<engine::Event<>>(*current) : std::make_shared<engine::Event<>>();
            change(*next);
            std::shared_ptr<const engine::Event<>> desired = std::move(next);
            if (_handlers.compare_exchange_weak(current, desired)) return;
        }
    }

    std::atomic<std::shared_ptr<const engine::Event<>>> _handlers;
    std::atomic<int> _nextTag{0};
    std::shared_ptr<Source> _source;
};

}  // namespace services
