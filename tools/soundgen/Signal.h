#pragma once
// A mono sound in memory: float samples in [-1, 1] at one sample rate.
#include <cstddef>
#include <vector>

namespace soundgen {

struct Signal {
    int sampleRate = 44100;
    std::vector<float> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
    size_t SampleAt(double seconds) const { return static_cast<size_t>(seconds * sampleRate + 0.5); }
};

// A silent signal of the given length.
Signal Silence(int sampleRate, double seconds);
// Adds src × gain into dst starting at offset; dst grows to fit.
void MixInto(Signal& dst, const std::vector<float>& src, size_t offset, float gain = 1.0f);
// Subtracts the mean, so the sound carries no DC offset.
void RemoveDc(Signal& signal);
// Scales the signal so its peak sits at the given level (dBFS, negative).
void NormalisePeak(Signal& signal, double peakDb);
// Raised-cosine fades at both ends, so a one-shot starts and ends at silence.
void FadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds);
// Makes a loop of the first loopSamples: whatever rings on past the end is added to the start, as
// it would sound when the loop plays again; the signal is cut to loopSamples.
void FoldTail(Signal& signal, size_t loopSamples);

}  // namespace soundgen
