/*
 * Reads and writes single entries of a save dictionary while tolerating values stored as another
 * JSON kind. The scalar getters share one path: FindValue locates the entry, TextForm turns it
 * into text, and a NumberText parser reads that text or the caller's default is returned.
 * GetIntArray converts its elements directly instead and can throw. The setters first decide
 * whether the value may be left out and then call PrepareForWrite, so an omitted value does not
 * touch the dictionary.
 */
#include "services/saving/DictionaryExtensions.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "rules/save/DictionaryNumberText.h"

namespace services {

namespace DictionaryExtensions {
namespace {

// Shared by TextForm and SetDouble, so a double reads the same whether it was stored as a JSON
// number or as text. The sum 0.1 + 0.2 becomes "0.3" at this precision.
constexpr int DOUBLE_DIGITS = 15;

void LogTryParseFailed(std::string_view key, const std::string& text) {
    engine::Log::Error(fmt::format("TryParse return false for key {0}. Value is {1}", key, text));
}

// Found value and its text form, or nothing when the caller must return its default.
std::optional<std::string> FindText(const SaveDictionary* dictionary, std::string_view key) {
    const SaveDictionary* value = detail::FindValue(dictionary, key);
    if (!value) return std::nullopt;
    return TextForm(*value);
}

// Rounds half to even, as a number stored by a writer that meant an integer.
int32_t ToInt32Element(const SaveDictionary& element, std::string_view key) {
    // Only builds the exception; the callers throw it.
    auto fail = [&](std::string_view why) {
        return ConversionError(fmt::format("Element {0} of key {1} {2}", TextForm(element), key, why));
    };
    // A null inside a list counts as 0 and is not logged, unlike a null stored directly under a
    // key.
    if (element.is_null()) return 0;
    if (element.is_boolean()) return element.get<bool>() ? 1 : 0;
    // Must come before the signed test, because is_number_integer is also true for unsigned
    // values. Read as int64_t, 18446744073709551615 would become -1 and pass the range check;
    // compared as unsigned it is rejected.
    if (element.is_number_unsigned()) {
        const auto v = element.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) throw fail("is outside the 32-bit range");
        return static_cast<int32_t>(v);
    }
    if (element.is_number_integer()) {
        const auto v = element.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
            throw fail("is outside the 32-bit range");
        }
        return static_cast<int32_t>(v);
    }
    if (element.is_number_float()) {
        const double v = element.get<double>();
        // Works from the floor, so negative values follow the same rule. 2.5 gives floor 2, which
        // is even, and stays 2; 3.5 gives floor 3, which is odd, and becomes 4; -2.5 gives floor
        // -3 and becomes -2.
        double rounded = std::floor(v);
        const double fraction = v - rounded;
        if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
        // Checked after rounding, since 2147483647.5 rounds up to 2147483648 and no longer fits.
        // The negated form also rejects NaN, for which both comparisons are false. Casting such
        // values without this check would be undefined behaviour.
        if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max())) {
            throw fail("is outside the 32-bit range");
        }
        return static_cast<int32_t>(rounded);
    }
    // A text must parse as an integer at once; there is no second try as a decimal number as in
    // GetInt.
    if (element.is_string()) {
        const auto parsed = NumberText::ParseInt32(element.get_ref<const std::string&>());
        if (!parsed) throw fail("is not a 32-bit integer");
        return *parsed;
    }
    throw fail("is not a number");
}

bool PrepareForWrite(SaveDictionary& dictionary, std::string_view key) {
    // A null dictionary becomes an object here. Any other kind is refused, because indexing an
    // array or a number with a text key would throw.
    if (dictionary.is_null()) dictionary = SaveDictionary::object();
    if (dictionary.is_object()) return true;
    engine::Log::Error(fmt::format("Cannot write key {0}: the save dictionary is not an object", key));
    return false;
}

}  // namespace

namespace detail {
// The result points into the dictionary, so it must not be used after that entry is changed or
// removed.
const SaveDictionary* FindValue(const SaveDictionary* dictionary, std::string_view key) {
    if (!dictionary || !dictionary->is_object()) return nullptr;
    const auto it = dictionary->find(key);
    if (it == dictionary->end()) return nullptr;
    if (it->is_null()) {
        engine::Log::Error(fmt::format("Value of key {0}. is null", key));
        return nullptr;
    }
    return &*it;
}
}  // namespace detail

std::string TextForm(const SaveDictionary& value) {
    switch (value.type()) {
        case SaveDictionary::value_t::string: return value.get<std::string>();
        case SaveDictionary::value_t::number_integer: return NumberText::FormatInteger(value.get<int64_t>());
        // Formatted as unsigned, so values above the int64_t maximum keep their digits.
        case SaveDictionary::value_t::number_unsigned: return std::to_string(value.get<uint64_t>());
        case SaveDictionary::value_t::number_float:
            return NumberText::FormatGeneral(value.get<double>(), DOUBLE_DIGITS);
        case SaveDictionary::value_t::boolean: return value.get<bool>() ? "True" : "False";
        case SaveDictionary::value_t::null: return "";
        // Arrays and objects become compact ASCII JSON. The replace handler substitutes invalid
        // UTF-8 instead of throwing, so a damaged text inside a structure does not break a getter.
        default: return value.dump(-1, ' ', true, SaveDictionary::error_handler_t::replace);
    }
}

int32_t GetInt(const SaveDictionary* dictionary, std::string_view key, int32_t defaultValue) {
    const auto text = FindText(dictionary, key);
    if (!text) return defaultValue;
    // An integer text is taken as it is; otherwise the text is tried as a decimal number and cut
    // towards zero. "3.7" gives 3 and "-3.7" gives -3, both logged. "3000000000" fails the first
    // parse and then the range test, so the default is returned.
    if (const auto parsed = NumberText::ParseInt32(*text)) return *parsed;
    if (const auto number = NumberText::ParseDouble(*text)) {
        const double truncated = std::trunc(*number);
        // Beyond the 32-bit range (or NaN) there is no integer to give, only the default.
        if (truncated >= std::numeric_limits<int32_t>::min() && truncated <= std::numeric_limits<int32_t>::max()) {
            engine::Log::Error(fmt::format("Int value was parsed as float for key {0}. Value is {1}", key, *text));
            return static_cast<int32_t>(truncated);
        }
    }
    LogTryParseFailed(key, *text);
    return defaultValue;
}

int32_t GetCount(const SaveDictionary* dictionary, std::string_view key, int32_t defaultValue) {
    // A negative default is also raised to 0, because the check runs on whatever GetInt returns.
    const int32_t value = GetInt(dictionary, key, defaultValue);
    if (value >= 0) return value;
    engine::Log::Error(fmt::format("Count of key {0} is {1}, below 0; it is read as 0", key, value));
    return 0;
}

float GetFloat(const SaveDictionary* dictionary, std::string_view key, float defaultValue) {
    const auto text = FindText(dictionary, key);
    if (!text) return defaultValue;
    if (const auto parsed = NumberText::ParseFloat(*text)) return *parsed;
    LogTryParseFailed(key, *text);
    return defaultValue;
}

double GetDouble(const SaveDictionary* dictionary, std::string_view key, double defaultValue) {
    const auto text = FindText(dictionary, key);
    if (!text) return defaultValue;
    if (const auto parsed = NumberText::ParseDouble(*text)) return *parsed;
    LogTryParseFailed(key, *text);
    return defaultValue;
}

int64_t GetLong(const SaveDictionary* dictionary, std::string_view key, int64_t defaultValue) {
    const auto text = FindText(dictionary, key);
    if (!text) return defaultValue;
    if (const auto parsed = NumberText::ParseInt64(*text)) return *parsed;
    LogTryParseFailed(key, *text);
    return defaultValue;
}

std::string GetString(const SaveDictionary* dictionary, std::string_view key, std::string_view defaultValue) {
    const auto text = FindText(dictionary, key);
    // Nothing is parsed, so a stored number 5 comes back as "5" and an array as its JSON text.
    return text ? *text : std::string(defaultValue);
}

bool GetBool(const SaveDictionary* dictionary, std::string_view key, bool defaultValue) {
    const auto text = FindText(dictionary, key);
    if (!text) return defaultValue;
    // Only the number 1 means true; 0 and 2 both give false. Numbers are tried first because
    // SetBool stores them, and the words cover JSON booleans, whose text form is "True" or
    // "False".
    if (const auto number = NumberText::ParseInt32(*text)) return *number == 1;
    if (const auto word = NumberText::ParseBoolWord(*text)) return *word;
    LogTryParseFailed(key, *text);
    return defaultValue;
}

std::vector<int32_t> GetIntArray(const SaveDictionary* dictionary, std::string_view key) {
    const SaveDictionary* value = detail::FindValue(dictionary, key);
    if (!value || !value->is_array()) return {};
    std::vector<int32_t> result;
    result.reserve(value->size());
    // One unusable element throws out of the loop, so the caller gets either the complete list or
    // no list.
    for (const auto& element : *value) result.push_back(ToInt32Element(element, key));
    return result;
}

const SaveDictionary* GetDictionary(const SaveDictionary* dictionary, std::string_view key) {
    const SaveDictionary* value = detail::FindValue(dictionary, key);
    return value && value->is_object() ? value : nullptr;
}

void SetInt(SaveDictionary& dictionary, std::string_view key, int32_t value, int32_t defaultValue, bool needOptimize) {
    // Returning here leaves the dictionary as it was: a null one stays null, and an entry already
    // under the key stays in place.
    if (needOptimize && value == defaultValue) return;
    if (!PrepareForWrite(dictionary, key)) return;
    dictionary[std::string(key)] = value;
}

void SetBool(SaveDictionary& dictionary, std::string_view key, bool value, bool defaultValue, bool needOptimize) {
    if (needOptimize && value == defaultValue) return;
    if (!PrepareForWrite(dictionary, key)) return;
    dictionary[std::string(key)] = value ? 1 : 0;
}

void SetDouble(SaveDictionary& dictionary, std::string_view key, double value, double defaultValue, bool needOptimize) {
    // The tolerance is the smallest positive float, about 1.4e-45, so in practice only a value
    // equal to the default is left out; 0.001 against 0 is still written.
    if (needOptimize && std::fabs(value - defaultValue) < std::numeric_limits<float>::denorm_min()) return;
    if (!PrepareForWrite(dictionary, key)) return;
    dictionary[std::string(key)] = NumberText::FormatGeneral(value, DOUBLE_DIGITS);
}

void SetString(SaveDictionary& dictionary, std::string_view key, std::string_view value, std::string_view defaultValue,
               bool needOptimize) {
    if (needOptimize && value == defaultValue) return;
    if (!PrepareForWrite(dictionary, key)) return;
    dictionary[std::string(key)] = std::string(value);
}

void SetDictionary(SaveDictionary& dictionary, std::string_view key, SaveDictionary value) {
    if (!value.is_object() || value.empty()) return;
    if (!PrepareForWrite(dictionary, key)) return;
    dictionary[std::string(key)] = std::move(value);
}

}  // namespace DictionaryExtensions

}  // namespace services
