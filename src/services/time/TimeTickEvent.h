#pragma once
// An event without arguments whose handler list may be changed from any thread: every change
// builds a new list and swaps it in with compare-and-swap, so raising it never sees a half-made
// list. Raised only from the main thread's frame tick.
#include <atomic>
#include <functional>
#include <memory>

#include "engine/Event.h"

class TimeTickEvent {
public:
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
};
