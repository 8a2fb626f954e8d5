#pragma once
// Standard Base64 (A–Z a–z 0–9 + /, "=" padding, no line breaks).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Base64 {

std::string Encode(std::span<const uint8_t> bytes);
std::string Encode(std::string_view bytes);

// The decoded bytes, or nothing for text that is not Base64. White space between the
// characters is skipped; the length must be a multiple of four with at most two "=" at the end.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Base64
