#pragma once
// Built-in read-only resources: the files under the assets folder.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class Resources {
public:
    explicit Resources(std::string root) : _root(std::move(root)) {}
    const std::string& Root() const { return _root; }
    // Full path of a resource; resource paths never leave the assets folder.
    std::optional<std::string> PathOf(const std::string& resourcePath) const;
    // The text of a resource, trying the path as given and with ".asset", ".json" and ".txt" appended.
    // A file larger than maxBytes is not read: nothing, and *tooLarge (when given) says so.
    std::optional<std::string> ReadText(const std::string& resourcePath, size_t maxBytes = SIZE_MAX,
                                        std::string* tooLarge = nullptr) const;
    bool Exists(const std::string& resourcePath) const { return ReadText(resourcePath).has_value(); }

private:
    std::string _root;
};

}  // namespace engine
