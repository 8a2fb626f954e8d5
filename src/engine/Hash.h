#pragma once
// FNV-1a: a quick 64-bit hash to tell one frame, one picture source from another (not for security).
#include <cstdint>
#include <string_view>

namespace engine::hash {

constexpr uint64_t SEED = 0xcbf29ce484222325ULL;

constexpr uint64_t Mixed(uint64_t hash, uint64_t value) { return (hash ^ value) * 0x100000001b3ULL; }

constexpr uint64_t OfText(std::string_view text) {
    uint64_t h = SEED;
    for (unsigned char ch : text) h = Mixed(h, ch);
    return h;
}

}  // namespace engine::hash
