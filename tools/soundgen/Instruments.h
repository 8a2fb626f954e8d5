#pragma once
// The instruments: each renders one note into its own buffer, starting and ending at silence, so notes
// can be laid into a mix anywhere without clicks.
#include <cstdint>
#include <vector>

namespace soundgen {

using Samples = std::vector<float>;

// Soft mallet on wooden bars: a ringing fundamental with the bar's high partials near 4× and 10×.
Samples Marimba(int sampleRate, double frequency, float velocity, double seconds = 1.6);
// A plucked string (harp-like): harmonics that fade faster the higher they are.
Samples Pluck(int sampleRate, double frequency, float velocity, double seconds = 2.2);
// A small bell or celesta by frequency modulation; the bright part fades first.
Samples Bell(int sampleRate, double frequency, float velocity, double seconds = 2.5, double ratio = 3.5,
             double index = 1.8);
// A warm held chord tone: two slightly detuned saws and a sine through a slowly breathing low-pass.
Samples Pad(int sampleRate, double frequency, double holdSeconds, float velocity, double attack = 0.9,
            double release = 1.6, double cutoff = 900, uint64_t seed = 1);
// A round, soft bass note.
Samples Bass(int sampleRate, double frequency, double holdSeconds, float velocity);
// A sine that glides exponentially from one pitch to another, struck and decaying.
Samples Glide(int sampleRate, double fromHz, double toHz, double glideSeconds, double seconds, double attack,
              double decayTau);
// Filtered noise whose band moves from one frequency to another; bandpass or low-pass, with a swell
// (attack) and a decay.
Samples NoiseSweep(int sampleRate, double seconds, double fromHz, double toHz, double q, double attack, double decayTau,
                   bool bandPass, uint64_t seed);

// Fades the last few milliseconds to zero (a decaying note cut at its buffer end would click).
void FadeOutEnd(Samples& samples, int sampleRate, double seconds = 0.02);

}  // namespace soundgen
