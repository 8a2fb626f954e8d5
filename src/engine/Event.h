#pragma once
// Multicast events. A handler bound to (object, member) compares equal to another binding of
// the same pair, so a double subscription is detectable and Unsubscribe removes exactly it.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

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

    template <typename T, typename R, typename... P>
    void Subscribe(T* object, R (T::*member)(P...)) {
        _handlers.push_back({MakeKey(object, member), [object, member](Args... args) { (object->*member)(args...); }});
    }
    template <typename T, typename R, typename... P>
    void Unsubscribe(T* object, R (T::*member)(P...)) {
        Remove(MakeKey(object, member));
    }
    template <typename T, typename R, typename... P>
    bool Contains(T* object, R (T::*member)(P...)) const {
        const Key key = MakeKey(object, member);
        return std::any_of(_handlers.begin(), _handlers.end(), [&](const Handler& h) { return h.key == key; });
    }

    // Free callbacks are identified by an owner pointer and a tag of the caller's choice.
    void Subscribe(const void* owner, int tag, std::function<void(Args...)> fn) {
        Key key;
        key.object = owner;
        std::memcpy(key.member.data(), &tag, sizeof(tag));
        _handlers.push_back({key, std::move(fn)});
    }
    void Unsubscribe(const void* owner, int tag) {
        Key key;
        key.object = owner;
        std::memcpy(key.member.data(), &tag, sizeof(tag));
        Remove(key);
    }
    // Removes every handler bound to this object.
    void UnsubscribeAll(const void* owner) {
        std::erase_if(_handlers, [&](const Handler& h) { return h.key.object == owner; });
    }

    // Handlers added or removed during Invoke take effect from the next Invoke.
    void Invoke(Args... args) const {
        auto copy = _handlers;
        for (auto& h : copy) h.fn(args...);
    }
    size_t Count() const { return _handlers.size(); }
    void Clear() { _handlers.clear(); }

private:
    struct Handler {
        Key key;
        std::function<void(Args...)> fn;
    };
    void Remove(const Key& key) {
        // Like a C# delegate: removes the last matching subscription only.
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            if (it->key == key) {
                _handlers.erase(std::next(it).base());
                return;
            }
        }
    }
    std::vector<Handler> _handlers;
};

}  // namespace engine
