/*
 * A Lifetime owns a shared token and a Ref holds it weakly next to the raw pointer, so Get can
 * tell an ended object without keeping it alive.
 */
#pragma once
// A weak reference to an engine object: reads as null once the object is destroyed.
#include <memory>

namespace engine {

class Lifetime {
public:
    Lifetime() : _token(std::make_shared<char>(0)) {}
    // A copy gets a token of its own: references to the source must not outlast it through the
    // copy.
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<char> Token() const { return _token; }
    // References read as null from here on, even while the object still exists.
    void End() { _token.reset(); }

private:
    std::shared_ptr<char> _token;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    Ref& operator=(T* object) {
        Reset(object);
        return *this;
    }
    // Takes over the token as well, so both references expire together.
    template <typename U>
    Ref(const Ref<U>& other) : _ptr(other.Get()), _token(other.TokenOf()) {}

    T* Get() const { return _token.expired() ? nullptr : _ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    std::weak_ptr<char> TokenOf() const { return _token; }

private:
    void Reset(T* object) {
        _ptr = object;
        _token = object ? object->LifetimeToken() : std::weak_ptr<char>{};
    }
    T* _ptr = nullptr;
    std::weak_ptr<char> _token;
};

}  // namespace engine
