#pragma once
// The scrambled text form of protected values: the UTF-8 bytes XORed with a repeating key,
// then Base64. Deterministic, so equal numbers give equal texts.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class B64X {
public:
    static std::string Encode(std::string_view value, std::span<const uint8_t> key);
    // "0" for an empty text; nothing for a text that is not Base64.
    static std::optional<std::string> Decode(std::string_view value, std::span<const uint8_t> key);
    // XORs the bytes in place with the key repeated; an empty key leaves them as they are.
    static std::span<uint8_t> Encode(std::span<uint8_t> bytes, std::span<const uint8_t> key);
};
