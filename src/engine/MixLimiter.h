#pragma once
// Keeps the mixed sound below full scale. Effects that overlap add up past it, and a sum cut off at full scale
// crackles. The gain drops at once to what the loudest sample of a frame needs and comes back to 1 slowly, so a
// lone effect under the ceiling passes untouched and the players' volumes keep their meaning.
#include <cstddef>

namespace engine {

class MixLimiter {
public:
    static constexpr float CEILING = 0.891f;  // -1 dBFS
    static constexpr float RELEASE_SECONDS = 0.25f;

    MixLimiter(int sampleRate, int channels);

    // Interleaved samples, frames × channels of them, limited in place.
    void Process(float* samples, size_t frames);
    float Gain() const { return _gain; }
    int Channels() const { return _channels; }

private:
    int _channels;
    float _release;  // the share of the way back to 1 the gain goes in one frame
    float _gain = 1.0f;
};

}  // namespace engine
