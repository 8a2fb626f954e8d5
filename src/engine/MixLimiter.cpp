/*
 * Scales interleaved audio frame by frame with one gain for all channels, which keeps their
 * balance; the gain carries over between calls, so a release continues across buffers.
 */
#include "engine/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

MixLimiter::MixLimiter(int sampleRate, int channels)
    : _channels(std::max(1, channels)),
      _release(1.0f - std::exp(-1.0f / (RELEASE_SECONDS * static_cast<float>(std::max(1, sampleRate))))) {}

void MixLimiter::Process(float* samples, size_t frames) {
    for (size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * static_cast<size_t>(_channels);
        float peak = 0;
        for (int c = 0; c < _channels; ++c) peak = std::max(peak, std::fabs(frame[c]));
        _gain += (1.0f - _gain) * _release;
        // A peak of 1.782 brings the gain to 0.5. The peak cannot be zero here, as the ceiling is
        // positive.
        if (peak * _gain > CEILING) _gain = CEILING / peak;
        for (int c = 0; c < _channels; ++c) frame[c] = std::clamp(frame[c] * _gain, -CEILING, CEILING);
    }
}

}  // namespace engine
