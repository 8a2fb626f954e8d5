#pragma once
// Typed access to a save dictionary. Getters never fail: a missing key gives the default quietly,
// anything unreadable gives the default with an error in the engine log. Every value is read
// through its text form, so 3, "3" and 3.0 read alike. Setters leave out a value equal to its
// default when needOptimize is set, so the getter's default brings it back unchanged.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "rules/save/Dictionary.h"

namespace services {

namespace DictionaryExtensions {

// Thrown by GetIntArray for an element that is no integer; the load that asked reports it.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An absent dictionary (nullptr, or a value that is no JSON object) reads as empty.
int32_t GetInt(const SaveDictionary* dictionary, std::string_view key, int32_t defaultValue);
// A count (hints, keys, boosters): as GetInt, but a negative value reads as 0 and is logged.
int32_t GetCount(const SaveDictionary* dictionary, std::string_view key, int32_t defaultValue);
float GetFloat(const SaveDictionary* dictionary, std::string_view key, float defaultValue);
double GetDouble(const SaveDictionary* dictionary, std::string_view key, double defaultValue);
int64_t GetLong(const SaveDictionary* dictionary, std::string_view key, int64_t defaultValue);
std::string GetString(const SaveDictionary* dictionary, std::string_view key, std::string_view defaultValue);
bool GetBool(const SaveDictionary* dictionary, std::string_view key, bool defaultValue);
// Empty on a missing key or a value that is no array; throws ConversionError for an element that
// is a word, a structure or outside the 32-bit range.
std::vector<int32_t> GetIntArray(const SaveDictionary* dictionary, std::string_view key);
// The nested dictionary, or nullptr; points into `dictionary`, so it lives as long as that does.
const SaveDictionary* GetDictionary(const SaveDictionary* dictionary, std::string_view key);

inline int32_t GetInt(const SaveDictionary& d, std::string_view key, int32_t defaultValue) {
    return GetInt(&d, key, defaultValue);
}
inline int32_t GetCount(const SaveDictionary& d, std::string_view key, int32_t defaultValue) {
    return GetCount(&d, key, defaultValue);
}
inline float GetFloat(const SaveDictionary& d, std::string_view key, float defaultValue) {
    return GetFloat(&d, key, defaultValue);
}
inline double GetDouble(const SaveDictionary& d, std::string_view key, double defaultValue) {
    return GetDouble(&d, key, defaultValue);
}
inline int64_t GetLong(const SaveDictionary& d, std::string_view key, int64_t defaultValue) {
    return GetLong(&d, key, defaultValue);
}
inline std::string GetString(const SaveDictionary& d, std::string_view key, std::string_view defaultValue) {
    return GetString(&d, key, defaultValue);
}
inline bool GetBool(const SaveDictionary& d, std::string_view key, bool defaultValue) {
    return GetBool(&d, key, defaultValue);
}
inline std::vector<int32_t> GetIntArray(const SaveDictionary& d, std::string_view key) { return GetIntArray(&d, key); }
inline const SaveDictionary* GetDictionary(const SaveDictionary& d, std::string_view key) {
    return GetDictionary(&d, key);
}
// A nested dictionary of a temporary would dangle.
const SaveDictionary* GetDictionary(SaveDictionary&& d, std::string_view key) = delete;

// The kinds of value GetCustom can hand back, as the JSON reader produces them.
template <typename T>
struct CustomValue;
template <>
struct CustomValue<SaveList> {
    static bool Is(const SaveDictionary& v) { return v.is_array(); }
    static SaveList Get(const SaveDictionary& v) { return SaveList(v.begin(), v.end()); }
};
template <>
struct CustomValue<SaveDictionary> {
    static bool Is(const SaveDictionary& v) { return v.is_object(); }
    static SaveDictionary Get(const SaveDictionary& v) { return v; }
};
template <>
struct CustomValue<std::string> {
    static bool Is(const SaveDictionary& v) { return v.is_string(); }
    static std::string Get(const SaveDictionary& v) { return v.get<std::string>(); }
};
template <>
struct CustomValue<int64_t> {
    static bool Is(const SaveDictionary& v) { return v.is_number_integer(); }
    static int64_t Get(const SaveDictionary& v) { return v.get<int64_t>(); }
};
template <>
struct CustomValue<double> {
    static bool Is(const SaveDictionary& v) { return v.is_number_float(); }
    static double Get(const SaveDictionary& v) { return v.get<double>(); }
};
template <>
struct CustomValue<bool> {
    static bool Is(const SaveDictionary& v) { return v.is_boolean(); }
    static bool Get(const SaveDictionary& v) { return v.get<bool>(); }
};

namespace detail {
// The stored value, or nullptr for a missing key or null (null is logged).
const SaveDictionary* FindValue(const SaveDictionary* dictionary, std::string_view key);
}  // namespace detail

// Missing key or null: defaultValue. A value of kind T: that value. Any other kind: nothing.
template <typename T>
std::optional<T> GetCustom(const SaveDictionary* dictionary, std::string_view key, std::optional<T> defaultValue) {
    if (!dictionary || !dictionary->is_object() || !dictionary->contains(key)) return defaultValue;
    const SaveDictionary* value = detail::FindValue(dictionary, key);
    if (!value) return defaultValue;
    if (!CustomValue<T>::Is(*value)) return std::nullopt;
    return CustomValue<T>::Get(*value);
}
template <typename T>
std::optional<T> GetCustom(const SaveDictionary& d, std::string_view key, std::optional<T> defaultValue) {
    return GetCustom<T>(&d, key, std::move(defaultValue));
}

// A dictionary that is null becomes an object; one of another kind is left alone (and logged).
void SetInt(SaveDictionary& dictionary, std::string_view key, int32_t value, int32_t defaultValue, bool needOptimize);
// Stored as the integer 1 or 0.
void SetBool(SaveDictionary& dictionary, std::string_view key, bool value, bool defaultValue, bool needOptimize);
// Stored as invariant text with up to 15 significant digits.
void SetDouble(SaveDictionary& dictionary, std::string_view key, double value, double defaultValue, bool needOptimize);
void SetString(SaveDictionary& dictionary, std::string_view key, std::string_view value, std::string_view defaultValue,
               bool needOptimize);
// Written only when `value` is an object with at least one entry, so its reader falls back to
// its own defaults otherwise. Lists are written by plain assignment.
void SetDictionary(SaveDictionary& dictionary, std::string_view key, SaveDictionary value);

// The text form every getter parses: integers in decimal, doubles with up to 15 significant
// digits (3.0 gives "3"), booleans "True"/"False", texts as themselves, structures as JSON.
std::string TextForm(const SaveDictionary& value);

}  // namespace DictionaryExtensions

}  // namespace services
