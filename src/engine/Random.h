#pragma once
// The engine's random numbers: a small seeded generator with the same output on every platform.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0x9e3779b97f4a7c15ull) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    // Integer in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float Value();

private:
    uint64_t _state[2]{};
};

}  // namespace engine
