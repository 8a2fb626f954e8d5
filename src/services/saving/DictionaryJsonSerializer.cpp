/*
 * Converts a whole dictionary to JSON text through WriteText and parses such text back, accepting
 * only an object at the top level.
 */
#include "services/saving/DictionaryJsonSerializer.h"

#include <exception>

#include "engine/Log.h"
#include "rules/save/DictionaryJson.h"

namespace services {

namespace {
// C++ exceptions carry no stack trace; the line says so instead of leaving a gap.
constexpr std::string_view NO_STACK_TRACE = "unavailable";

void LogException(std::string_view message) {
    std::string line = "Exception. Message: ";
    line += message;
    line += ". Stacktrace: ";
    line += NO_STACK_TRACE;
    engine::Log::Error(line);
}
}  // namespace

std::string DictionaryJsonSerializer::WriteText(const SaveDictionary& dictionary) {
    if (!dictionary.is_object() || dictionary.empty()) {
        engine::Log::Error("dictionary is null or empty");
        return {};
    }
    // A standard exception from the writer is logged and control falls through to the empty
    // return, so the caller sees the same result as for an empty dictionary.
    try {
        return DictionaryJson::Write(dictionary);
    } catch (const std::exception& e) {
        LogException(e.what());
    }
    return {};
}

std::optional<SaveDictionary> DictionaryJsonSerializer::DictionaryToJson(std::string_view json) {
    auto value = DictionaryJson::Read(json);
    // Well-formed JSON such as [1,2] is rejected here too.
    if (!value || !value->is_object()) return std::nullopt;
    return value;
}

}  // namespace services
