#pragma once
// Multicast events. A handler bound to (object, member) compares equal to another binding of
// the same pair, so a double subscription is detectable and Unsubscribe removes exactly it.
// Connect subscribes and returns a handle that unsubscribes when it goes (see Subscription.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Subscription.h"

namespace engine {

template <typename... Args>
class Event {
public:
    struct Key {
        const void* object = nullptr;
        std::array<unsigned char, 16> member{};
        bool operator==(const Key&) const = default;
    };

    template <typename T, typename M>
    static Key MakeKey(T* object, M member) {
        static_assert(sizeof(M) <= 16, "member pointer too large");
        Key key;
        key.object = object;
        std::memcpy(key.member.data(), &member, sizeof(M));
        return key;
    }

    Event() = default;
    // A copy holds the same handlers; handles stay with the original.
    Event(const Event& other) : _list(std::make_shared<HandlerList>(*other._list)) {}
    Event& operator=(const Event& other) {
        if (this != &other) _list = std::make_shared<HandlerList>(*other._list);
        return *this;
    }
    // A move takes the handles along.
    Event(Event&& other) noexcept : _list(std::exchange(other._list, std::make_shared<HandlerList>())) {}
    Event& operator=(Event&& other) noexcept {
        if (this != &other) _list = std::exchange(other._list, std::make_shared<HandlerList>());
        return *this;
    }

    template <typename T, typename R, typename... P>
    void Subscribe(T* object, R (T::*member)(P...)) {
        Add(MakeKey(object, member), Bind(object, member));
    }
    template <typename T, typename R, typename... P>
    void Unsubscribe(T* object, R (T::*member)(P...)) {
        Remove(MakeKey(object, member));
    }
    template <typename T, typename R, typename... P>
    bool Contains(T* object, R (T::*member)(P...)) const {
        const Key key = MakeKey(object, member);
        return std::any_of(_list->handlers.begin(), _list->handlers.end(),
                           [&](const Handler& h) { return h.key == key; });
    }

    // Free callbacks are identified by an owner pointer and a tag of the caller's choice.
    void Subscribe(const void* owner, int tag, std::function<void(Args...)> fn) {
        Add(TagKey(owner, tag), std::move(fn));
    }
    void Unsubscribe(const void* owner, int tag) { Remove(TagKey(owner, tag)); }
    bool Contains(const void* owner, int tag) const {
        const Key key = TagKey(owner, tag);
        return std::any_of(_list->handlers.begin(), _list->handlers.end(),
                           [&](const Handler& h) { return h.key == key; });
    }
    // Removes every handler bound to this object.
    void UnsubscribeAll(const void* owner) {
        std::erase_if(_list->handlers, [&](const Handler& h) { return h.key.object == owner; });
    }

    // Subscriptions that end with their handle. A member binding counts for Contains like Subscribe's.
    template <typename T, typename R, typename... P>
    Subscription Connect(T* object, R (T::*member)(P...)) {
        return Handle(Add(MakeKey(object, member), Bind(object, member)));
    }
    Subscription Connect(std::function<void(Args...)> fn) {
        Key key;
        key.object = _list.get();
        const uint64_t id = Add(key, std::move(fn));
        return Handle(id);
    }

    // Handlers added or removed during Invoke take effect from the next Invoke.
    void Invoke(Args... args) const {
        auto copy = _list->handlers;
        for (auto& h : copy) h.fn(args...);
    }
    size_t Count() const { return _list->handlers.size(); }
    void Clear() { _list->handlers.clear(); }

private:
    struct Handler {
        Key key;
        uint64_t id = 0;
        std::function<void(Args...)> fn;
    };
    struct HandlerList final : detail::SubscriptionSource {
        std::vector<Handler> handlers;
        uint64_t nextId = 1;
        void Cancel(uint64_t id) override {
            std::erase_if(handlers, [&](const Handler& h) { return h.id == id; });
        }
        bool Has(uint64_t id) const override {
            return std::any_of(handlers.begin(), handlers.end(), [&](const Handler& h) { return h.id == id; });
        }
    };

    template <typename T, typename R, typename... P>
    static std::function<void(Args...)> Bind(T* object, R (T::*member)(P...)) {
        return [object, member](Args... args) { (object->*member)(args...); };
    }
    static Key TagKey(const void* owner, int tag) {
        Key key;
        key.object = owner;
        std::memcpy(key.member.data(), &tag, sizeof(tag));
        return key;
    }
    uint64_t Add(const Key& key, std::function<void(Args...)> fn) {
        const uint64_t id = _list->nextId++;
        _list->handlers.push_back({key, id, std::move(fn)});
        return id;
    }
    Subscription Handle(uint64_t id) const {
        return Subscription(std::weak_ptr<detail::SubscriptionSource>(_list), id);
    }
    void Remove(const Key& key) {
        // Like a C# delegate: removes the last matching subscription only.
        auto& handlers = _list->handlers;
        for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
            if (it->key == key) {
                handlers.erase(std::next(it).base());
                return;
            }
        }
    }

    std::shared_ptr<HandlerList> _list = std::make_shared<HandlerList>();
};

}  // namespace engine
