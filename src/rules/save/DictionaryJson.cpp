#include "rules/save/DictionaryJson.h"

#include "rules/input/JsonReadRules.h"

namespace DictionaryJson {

std::string Write(const SaveDictionary& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/true, SaveDictionary::error_handler_t::strict);
}

std::optional<SaveDictionary> Read(std::string_view text) { return JsonReadRules::ParseOrdered(text); }

}  // namespace DictionaryJson
