#pragma once
// A whole save dictionary to JSON text and back (the configuration cache keeps its keys this way).
// Failures are logged to the engine log and answered with an empty text or nothing.
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "rules/save/Dictionary.h"

namespace services {

class DictionaryJsonSerializer {
public:
    // Empty text for a dictionary that is no object or has no entries.
    template <std::same_as<SaveDictionary> Dictionary>
    static std::string DictionaryToJson(const Dictionary& dictionary) {
        return WriteText(dictionary);
    }
    // Nothing for malformed text or a JSON value that is no object.
    static std::optional<SaveDictionary> DictionaryToJson(std::string_view json);

private:
    static std::string WriteText(const SaveDictionary& dictionary);
};

}  // namespace services
