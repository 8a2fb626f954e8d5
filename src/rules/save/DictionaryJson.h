#pragma once
// The JSON text form of save dictionaries, as the saved game and the configuration cache need it:
// no white space, keys in insertion order, pure ASCII (lowercase \u escapes), numbers with a "."
// or an exponent read as doubles, other number tokens as 64-bit integers.
#include <optional>
#include <string>
#include <string_view>

#include "rules/save/Dictionary.h"

namespace DictionaryJson {

// Throws nlohmann::json::exception when a text inside is not valid UTF-8.
std::string Write(const SaveDictionary& value);

// Any JSON value; nothing when the text is malformed (one bad spot spoils the whole text).
std::optional<SaveDictionary> Read(std::string_view text);

}  // namespace DictionaryJson
