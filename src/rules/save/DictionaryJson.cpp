#include "rules/save/DictionaryJson.h"

#include <cstdint>
#include <limits>

namespace DictionaryJson {

std::string Write(const SaveDictionary& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/true, SaveDictionary::error_handler_t::strict);
}

std::optional<SaveDictionary> Read(std::string_view text) {
    // The reader keeps non-negative integers as unsigned; the dictionary's integers are signed
    // 64-bit, and a whole number beyond that range is kept as a double rather than lost.
    const SaveDictionary::parser_callback_t toSigned = [](int, SaveDictionary::parse_event_t event,
                                                          SaveDictionary& parsed) {
        if (event == SaveDictionary::parse_event_t::value && parsed.is_number_unsigned()) {
            const auto unsignedValue = parsed.get<uint64_t>();
            if (unsignedValue <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                parsed = static_cast<int64_t>(unsignedValue);
            } else {
                parsed = static_cast<double>(unsignedValue);
            }
        }
        return true;
    };
    SaveDictionary result = SaveDictionary::parse(text.begin(), text.end(), toSigned, /*allow_exceptions=*/false);
    if (result.is_discarded()) return std::nullopt;
    return result;
}

}  // namespace DictionaryJson
