#include <string>
#include <string_view>

#include "FuzzEntries.h"
#include "FuzzHost.h"
#include "rules/save/DictionaryJson.h"
#include "services/saving/DictionaryExtensions.h"

using namespace services;

namespace FuzzEntries {
namespace {

namespace DE = DictionaryExtensions;

// Every getter on every key, as the components read their parts; recursing into nested
// dictionaries (the reader bounds the depth).
void ReadAll(const ::SaveDictionary& dictionary) {
    if (!dictionary.is_object()) return;
    for (const auto& [key, value] : dictionary.items()) {
        DE::GetInt(dictionary, key, 0);
        DE::GetCount(dictionary, key, 0);
        DE::GetLong(dictionary, key, 0);
        DE::GetFloat(dictionary, key, 0);
        DE::GetDouble(dictionary, key, 0);
        DE::GetBool(dictionary, key, false);
        DE::GetString(dictionary, key, "");
        try {
            DE::GetIntArray(dictionary, key);
        } catch (const DE::ConversionError&) {}
        DE::GetCustom<SaveList>(dictionary, key, std::nullopt);
        if (const ::SaveDictionary* nested = DE::GetDictionary(dictionary, key)) ReadAll(*nested);
    }
}

}  // namespace

int SaveDictionary(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = DictionaryJson::Read(text);
    if (!read) return 0;
    ReadAll(*read);
    // The reader only takes valid UTF-8, so the writer never fails on what it read.
    std::string written;
    try {
        written = DictionaryJson::Write(*read);
    } catch (const std::exception&) {
        Fail("a dictionary that was read cannot be written");
    }
    const auto again = DictionaryJson::Read(written);
    if (!again || *again != *read) Fail("written and read back, the dictionary changed");
    return 0;
}

}  // namespace FuzzEntries
