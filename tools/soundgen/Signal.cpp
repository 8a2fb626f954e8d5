/*
 * Basic operations on sample buffers, all but Silence changing the signal in place. Times in
 * seconds become sample counts through the signal's own rate.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

Signal Silence(int sampleRate, double seconds) {
    Signal s;
    s.sampleRate = sampleRate;
    // Adding 0.5 rounds to the nearest sample; a negative length gives an empty signal.
    s.samples.assign(static_cast<size_t>(std::max(0.0, seconds) * sampleRate + 0.5), 0.0f);
    return s;
}

void MixInto(Signal& dst, const std::vector<float>& src, size_t offset, float gain) {
    if (dst.samples.size() < offset + src.size()) dst.samples.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst.samples[offset + i] += src[i] * gain;
}

void RemoveDc(Signal& signal) {
    if (signal.samples.empty()) return;
    // Summed in double, since a float total would lose small samples in a long signal.
    double sum = 0;
    for (float v : signal.samples) sum += v;
    const float mean = static_cast<float>(sum / static_cast<double>(signal.samples.size()));
    for (float& v : signal.samples) v -= mean;
}

void NormalisePeak(Signal& signal, double peakDb) {
    float peak = 0;
    for (float v : signal.samples) peak = std::max(peak, std::fabs(v));
    // Silence has no peak to scale, and dividing by zero would spoil the samples.
    if (peak <= 0) return;
    // For a peak of 0.25 and a target of -6 dB, the gain is about 0.501 / 0.25 = 2.0.
    const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (float& v : signal.samples) v *= gain;
}

void FadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds) {
    const size_t n = signal.samples.size();
    // Fades longer than the signal are cut to its length. Where the two overlap, both factors
    // apply.
    const size_t in = std::min(n, static_cast<size_t>(fadeInSeconds * signal.sampleRate));
    const size_t out = std::min(n, static_cast<size_t>(fadeOutSeconds * signal.sampleRate));
    // Rises from 0 at x = 0 through 0.5 at the middle towards 1, with a flat slope at both ends to
    // avoid a click.
    auto ramp = [](double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * x); };
    for (size_t i = 0; i < in; ++i) signal.samples[i] *= static_cast<float>(ramp(static_cast<double>(i) / in));
    for (size_t i = 0; i < out; ++i)
        signal.samples[n - 1 - i] *= static_cast<float>(ramp(static_cast<double>(i) / out));
}

void FoldTail(Signal& signal, size_t loopSamples) {
    if (loopSamples == 0) {
        signal.samples.clear();
        return;
    }
    // A tail longer than the loop wraps more than once.
    for (size_t i = loopSamples; i < signal.samples.size(); ++i) signal.samples[i % loopSamples] += signal.samples[i];
    // Also pads a signal shorter than the loop with silence. With a loop of 4, samples 4 and 8
    // have been added to sample 0 by now.
    signal.samples.resize(loopSamples, 0.0f);
}

}  // namespace soundgen
