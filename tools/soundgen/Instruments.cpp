/*
 * Renders notes by adding, modulating or filtering simple oscillators under an envelope, and
 * returns each as a new buffer that ends in FadeOutEnd. Steady pitches come from Rotor and struck
 * decays from Strike, both of which advance once per call and so must be called once per sample.
 * Gliding tones and Bell keep an explicit phase, and Pad and NoiseSweep retune their filter every
 * few samples. Apart from seeds passed in, nothing carries over from one note to the next.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Dsp.h"

namespace soundgen {
namespace {
constexpr double TWO_PI = 2.0 * std::numbers::pi;

// Negative durations give an empty buffer rather than a huge size, and fractions of a sample are
// dropped.
size_t Length(int sampleRate, double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * sampleRate); }

// Partials above this would fold back as whistles.
bool Audible(int sampleRate, double frequency) { return frequency < 0.45 * sampleRate; }
}  // namespace

void FadeOutEnd(Samples& samples, int sampleRate, double seconds) {
    const size_t n = std::min(samples.size(), Length(sampleRate, seconds));
    // i counts back from the end, so the last sample is multiplied by 0. At 44100 Hz the default
    // 0.02 s covers 882 samples, and the one 441 back is halved. A buffer shorter than the fade is
    // shaped along its whole length.
    for (size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / std::max<size_t>(1, n);
        samples[samples.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
    }
}

namespace {
// A sine by rotation: one multiply-add per sample instead of a call to sin, which keeps whole
// music tracks quick to render.
class Rotor {
public:
    // step and phase are in radians. The step is fixed at construction, so a Rotor cannot glide.
    Rotor(double step, double phase = 0)
        : _c(std::cos(phase)), _s(std::sin(phase)), _cs(std::cos(step)), _ss(std::sin(step)) {}
    double Next() {
        const double v = _s;
        // The new cosine waits in a local because the next line still needs the old _c. The value
        // returned is the one before the turn, so the first call gives sin(phase).
        const double c = _c * _cs - _s * _ss;
        _s = _s * _cs + _c * _ss;
        _c = c;
        return v;
    }

private:
    double _c, _s, _cs, _ss;
};

// StrikeEnvelope, sample by sample: the ramp, then a decay by one multiply per sample.
class Strike {
public:
    // The attack is at least one sample long, which avoids dividing by zero and makes the first
    // value 0 even for attack 0. After decayTau * sampleRate decay samples the level is 1/e.
    Strike(int sampleRate, double attack, double decayTau)
        : _attackSamples(std::max(1.0, attack * sampleRate)), _factor(std::exp(-1.0 / (decayTau * sampleRate))) {}
    double Next() {
        if (_i < _attackSamples) {
            const double x = _i++ / _attackSamples;
            return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
        }
        const double v = _level;
        _level *= _factor;
        return v;
    }
    // This stays at 1 during the attack, so callers that stop on a low level cannot stop during
    // the ramp.
    double Level() const { return _level; }

private:
    double _attackSamples;
    double _factor;
    double _i = 0;
    double _level = 1;
};

// Below this a partial is inaudible under everything else; stopping there saves most of the work.
constexpr double SILENT = 1e-4;

// Adds a struck partial into out until it has faded away.
void AddStruckPartial(Samples& out, int sampleRate, double frequency, double level, double attack, double tau) {
    if (!Audible(sampleRate, frequency)) return;
    Rotor osc(TWO_PI * frequency / sampleRate);
    Strike env(sampleRate, attack, tau);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] += static_cast<float>(level * osc.Next() * env.Next());
        // Falling to 1e-4 takes about 9.2 time constants: a tau of 0.033 s ends after roughly 0.3
        // s. The samples after that keep what other partials have put there.
        if (env.Level() < SILENT) break;
    }
}
}  // namespace

// The decay constant is 0.55 s at 330 Hz and 0.275 s at 1320 Hz; at 82.5 Hz the square root gives
// 2, but the clamp holds it at 1.4, or 0.77 s. The frequency must be above zero.
Samples Marimba(int sampleRate, double frequency, float velocity, double seconds) {
    // Low notes ring longer, as on real bars; the bar's partials sit near 4× and 10×.
    const double tau = 0.55 * std::clamp(std::sqrt(330.0 / frequency), 0.5, 1.4);
    Samples out(Length(sampleRate, seconds));
    AddStruckPartial(out, sampleRate, frequency, velocity, 0.0015, tau);
    // The upper partials scale with velocity squared, so a softer note is also duller: at velocity
    // 0.5 they drop to a quarter while the fundamental drops to a half.
    AddStruckPartial(out, sampleRate, frequency * 3.93, 0.16 * velocity * velocity, 0.0015, tau * 0.18);
    AddStruckPartial(out, sampleRate, frequency * 9.2, 0.035 * velocity * velocity, 0.0015, tau * 0.06);
    FadeOutEnd(out, sampleRate);
    return out;
}

Samples Pluck(int sampleRate, double frequency, float velocity, double seconds) {
    Samples out(Length(sampleRate, seconds));
    const double tau1 = 1.3 * std::pow(220.0 / frequency, 0.3);
    constexpr double PLUCK_POSITION = 0.21;
    for (int h = 1; h <= 12; ++h) {
        // A string plucked at one point: harmonics weighted by where it was plucked; a soft finger
        // keeps the high ones low.
        const double level = std::sin(h * std::numbers::pi * PLUCK_POSITION) / std::pow(h, 1.6 - 0.3 * velocity);
        // At 220 Hz the first harmonic decays in 1.3 s and the second in 1.3 / 1.45, about 0.9 s.
        // A negative level from the sine above just flips that harmonic's phase.
        const double tau = tau1 / (1.0 + 0.45 * std::pow(h - 1, 1.3));
        AddStruckPartial(out, sampleRate, frequency * h, level * velocity * 0.8, 0.003, tau);
    }
    FadeOutEnd(out, sampleRate);
    return out;
}

Samples Bell(int sampleRate, double frequency, float velocity, double seconds, double ratio, double index) {
    Samples out(Length(sampleRate, seconds));
    const double carrierStep = TWO_PI * frequency / sampleRate;
    Rotor modulator(TWO_PI * frequency * ratio / sampleRate);
    const double tau = 0.9 * std::clamp(std::sqrt(880.0 / frequency), 0.5, 1.6);
    Strike env(sampleRate, 0.002, tau);
    // Modulation depth falls with a constant of 0.22 s while loudness uses tau, which is at least
    // 0.45 s, so the tone closes to a near-pure sine before it fades.
    Strike brightness(sampleRate, 0.0, 0.22);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double depth = index * velocity * brightness.Next();
        out[i] = static_cast<float>(std::sin(phase + depth * modulator.Next()) * env.Next() * velocity);
        phase += carrierStep;
        // Wrapping keeps the phase small, so precision does not drift over a long note.
        if (phase > TWO_PI) phase -= TWO_PI;
        if (env.Level() < SILENT) break;
    }
    FadeOutEnd(out, sampleRate);
    return out;
}

Samples Pad(int sampleRate, double frequency, double holdSeconds, float velocity, double attack, double release,
            double cutoff, uint64_t seed) {
    Samples out(Length(sampleRate, holdSeconds + release));
    Noise phases(seed);
    // The order of draws is part of the sound: two saw phases, the sine phase, then the breathing
    // rate, which lands between 0.12 and 0.22 Hz. Different seeds keep pads from starting in step.
    double p1 = 0.5 + 0.5 * phases.Next(), p2 = 0.5 + 0.5 * phases.Next();
    Rotor sine(TWO_PI * frequency / sampleRate, TWO_PI * (0.5 + 0.5 * phases.Next()));
    // The saws sit 0.35% below and above the note, so at 440 Hz they beat about three times a
    // second.
    const double d1 = frequency * 0.9965 / sampleRate, d2 = frequency * 1.0035 / sampleRate;
    Svf filter(sampleRate, cutoff, 0.6);
    const double lfoRate = 0.17 + 0.05 * phases.Next();
    float envelope = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // The step at i == 0 also sets the first envelope value, before any sample uses it. The
        // cutoff swings by a quarter either way: 900 Hz moves between 675 and 1125.
        if (i % 32 == 0) {
            // The cutoff breathes slowly; the envelope moves slowly too, so both are updated in steps.
            const double t = static_cast<double>(i) / sampleRate;
            filter.Set(cutoff * (1.0 + 0.25 * std::sin(TWO_PI * lfoRate * t)), 0.6);
            envelope = GateEnvelope(t, attack, holdSeconds, release);
        }
        // The correction needs the same phase as the saw it is subtracted from, so both are read
        // before the phases advance.
        const double saw1 = 2.0 * p1 - 1.0 - PolyBlep(p1, d1);
        const double saw2 = 2.0 * p2 - 1.0 - PolyBlep(p2, d2);
        p1 += d1;
        p2 += d2;
        if (p1 >= 1) p1 -= 1;
        if (p2 >= 1) p2 -= 1;
        const float raw = static_cast<float>(0.3 * saw1 + 0.3 * saw2 + 0.5 * sine.Next());
        out[i] = filter.Low(raw) * envelope * velocity;
    }
    FadeOutEnd(out, sampleRate);
    return out;
}

Samples Bass(int sampleRate, double frequency, double holdSeconds, float velocity) {
    constexpr double RELEASE = 0.3;
    Samples out(Length(sampleRate, holdSeconds + RELEASE));
    const double step = TWO_PI * frequency / sampleRate;
    Rotor h1(step), h2(2 * step), h3(3 * step);
    Strike body(sampleRate, 0.0, 0.8);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double tone = h1.Next() + 0.22 * h2.Next() + 0.06 * h3.Next();
        // The body factor sinks from 1 towards 0.65, so a held note leans on its start yet never
        // dies before the gate closes. The 25 ms gate attack hides the nearly instant start of
        // body.
        out[i] = static_cast<float>(tone * (0.65 + 0.35 * body.Next()) * GateEnvelope(t, 0.025, holdSeconds, RELEASE) *
                                    velocity);
    }
    FadeOutEnd(out, sampleRate);
    return out;
}

Samples Glide(int sampleRate, double fromHz, double toHz, double glideSeconds, double seconds, double attack,
              double decayTau) {
    Samples out(Length(sampleRate, seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double x = std::clamp(t / std::max(glideSeconds, 1e-6), 0.0, 1.0);
        // Exponential in pitch, eased so the glide lands softly.
        const double eased = 1.0 - (1.0 - x) * (1.0 - x);
        // Halfway through the glide x = 0.5 gives eased = 0.75, so 420 to 760 Hz has already
        // reached about 655. The ratio needs both frequencies above zero. After glideSeconds the
        // pitch stays at toHz.
        const double f = fromHz * std::pow(toHz / fromHz, eased);
        out[i] = static_cast<float>(std::sin(phase) * StrikeEnvelope(t, attack, decayTau));
        // The phase is accumulated because f changes per sample; computing it as f * t would bend
        // the pitch wrongly during the glide.
        phase += TWO_PI * f / sampleRate;
        if (phase > TWO_PI) phase -= TWO_PI;
    }
    FadeOutEnd(out, sampleRate);
    return out;
}

Samples NoiseSweep(int sampleRate, double seconds, double fromHz, double toHz, double q, double attack, double decayTau,
                   bool bandPass, uint64_t seed) {
    Samples out(Length(sampleRate, seconds));
    Noise noise(seed);
    Svf filter(sampleRate, fromHz, q);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The cutoff moves by equal ratios in equal times: 3000 to 1500 Hz passes about 2121 at
        // the midpoint. Retuning every 16 samples saves most of the pow and tan calls.
        if (i % 16 == 0) filter.Set(fromHz * std::pow(toHz / fromHz, std::clamp(t / seconds, 0.0, 1.0)), q);
        const auto f = filter.Process(noise.Next());
        out[i] = (bandPass ? f.band : f.low) * StrikeEnvelope(t, attack, decayTau);
    }
    FadeOutEnd(out, sampleRate);
    return out;
}

}  // namespace soundgen
