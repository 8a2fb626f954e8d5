/*
 * Scrambles a text into Base64 and back; XOR undoes itself, so both directions share the in-place
 * Encode and need the same key.
 */
#include "rules/save/B64X.h"

#include "rules/save/Base64.h"

std::span<uint8_t> B64X::Encode(std::span<uint8_t> bytes, std::span<const uint8_t> key) {
    if (key.empty()) return bytes;
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
}

std::string B64X::Encode(std::string_view value, std::span<const uint8_t> key) {
    // The XOR overwrites its input, so it works on a copy of the read-only view.
    std::string bytes(value);
    Encode(std::span<uint8_t>(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()), key);
    return Base64::Encode(bytes);
}

std::optional<std::string> B64X::Decode(std::string_view value, std::span<const uint8_t> key) {
    // Returned before the XOR, so the key plays no part.
    if (value.empty()) return std::string("0");
    auto bytes = Base64::Decode(value);
    if (!bytes) return std::nullopt;
    Encode(std::span<uint8_t>(reinterpret_cast<uint8_t*>(bytes->data()), bytes->size()), key);
    return bytes;
}
