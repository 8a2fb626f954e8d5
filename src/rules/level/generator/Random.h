#pragma once
// The generator's own random numbers: the same seed gives the same levels on every machine and
// library version (std:: distributions do not promise that), so only integer arithmetic here.
#include <cstdint>
#include <span>
#include <utility>

namespace levelgen {

class Random {
public:
    explicit Random(std::uint64_t seed) {
        // Fill the state through splitmix64, as its authors recommend for seeding.
        for (auto& word : _state) word = SplitMix(seed);
    }

    std::uint64_t Next() {  // xoshiro256**
        const std::uint64_t result = Rotl(_state[1] * 5, 7) * 9;
        const std::uint64_t t = _state[1] << 17;
        _state[2] ^= _state[0];
        _state[3] ^= _state[1];
        _state[1] ^= _state[2];
        _state[0] ^= _state[3];
        _state[2] ^= t;
        _state[3] = Rotl(_state[3], 45);
        return result;
    }

    // Uniform in [0, bound); bound > 0. Lemire's multiply-shift with rejection, exact.
    std::uint32_t Below(std::uint32_t bound) {
        std::uint64_t product = (Next() >> 32) * bound;
        auto low = static_cast<std::uint32_t>(product);
        if (low < bound) {
            const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
            while (low < threshold) {
                product = (Next() >> 32) * bound;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<std::uint32_t>(product >> 32);
    }

    int Range(int low, int high) {  // inclusive
        return low + static_cast<int>(Below(static_cast<std::uint32_t>(high - low + 1)));
    }

    bool Chance(int percent) { return static_cast<int>(Below(100)) < percent; }

    // A value in [0, 1) with 24 random bits: exact in float and double everywhere.
    double Unit() { return static_cast<double>(Next() >> 40) / static_cast<double>(1 << 24); }

    template <typename T>
    void Shuffle(std::span<T> items) {
        for (size_t i = items.size(); i > 1; --i) {
            const size_t j = Below(static_cast<std::uint32_t>(i));
            std::swap(items[i - 1], items[j]);
        }
    }

    template <typename T>
    const T& Pick(std::span<const T> items) {
        return items[Below(static_cast<std::uint32_t>(items.size()))];
    }

    // Mixes several numbers into one seed (world, level, attempt ...).
    static std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
        std::uint64_t x = a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
        return SplitMix(x);
    }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    std::uint64_t _state[4]{};
};

}  // namespace levelgen
