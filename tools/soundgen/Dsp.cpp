/*
 * Turns the building blocks into sample-by-sample arithmetic that holds no shared state. The
 * envelopes and the step correction are plain functions of time or phase, while noise, filter,
 * echo and reverb carry their history in the object, so one object must see its samples in order
 * and serve one signal. AddReverb and AddEcho lengthen a buffer and run it through a fresh object
 * in place.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

float Noise::Next() {
    // xorshift64*: good enough for noise, identical on every platform.
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    const uint64_t r = _state * 0x2545f4914f6cdd1dull;
    // The top 53 bits fit a double exactly; multiplying by 2/2^53 and subtracting 1 maps them onto
    // -1 to 1. A zero state would stay zero for good, which is why the constructor swaps seed 0
    // for 1.
    return static_cast<float>(static_cast<double>(r >> 11) * (2.0 / 9007199254740992.0) - 1.0);
}

float StrikeEnvelope(double t, double attack, double decayTau) {
    if (t < 0) return 0;
    // Both branches give 1 at t == attack, so the ramp meets the decay without a jump. With attack
    // 0 this line is skipped, which also avoids dividing by zero.
    if (t < attack) return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t / attack));
    return static_cast<float>(std::exp(-(t - attack) / decayTau));
}

float GateEnvelope(double t, double attack, double gateOff, double release) {
    if (t < 0) return 0;
    auto smooth = [](double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); };
    // Level reached at gateOff (a gate shorter than the attack releases from part-way up).
    const double held = attack > 0 ? smooth(std::min(gateOff, attack) / attack) : 1.0;
    // Before gateOff the level climbs to 1 and stays there. The release then starts from held:
    // with attack 0.2 and gateOff 0.1 that is 0.5, not 1, so a short note does not jump up as it
    // ends.
    if (t < gateOff) return static_cast<float>(attack > 0 ? smooth(t / attack) : 1.0);
    if (release <= 0) return 0;
    return static_cast<float>(held * (1.0 - smooth((t - gateOff) / release)));
}

// The caller subtracts this from a naive saw 2p - 1. At phase 0 it returns -1 and the saw's -1
// becomes 0; just below phase 1 it nears 1 and the saw's 1 also becomes 0, so the jump turns into
// a short curve. phaseStep is the phase advance per sample.
double PolyBlep(double phase, double phaseStep) {
    if (phase < phaseStep) {
        const double t = phase / phaseStep;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - phaseStep) {
        const double t = (phase - 1.0) / phaseStep;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Only the coefficients change here; the integrator states are kept, so a sweep can call this
// mid-signal without a click. The cutoff is clamped because tan grows without bound towards half
// the sample rate.
void Svf::Set(double cutoffHz, double q) {
    const double nyquistSafe = 0.45 * _sampleRate;
    const double g = std::tan(std::numbers::pi * std::clamp(cutoffHz, 10.0, nyquistSafe) / _sampleRate);
    _k = 1.0 / std::max(q, 0.05);
    _a1 = 1.0 / (1.0 + g * (g + _k));
    _a2 = g * _a1;
    _a3 = g * _a2;
}

Svf::Out Svf::Process(float x) {
    const double v3 = x - _ic2;
    // Both outputs must be computed from the old _ic1 and _ic2 before either is overwritten.
    const double v1 = _a1 * _ic1 + _a2 * v3;
    const double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
    _ic1 = 2 * v1 - _ic1;
    _ic2 = 2 * v2 - _ic2;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - _k * v1 - v2)};
}

Echo::Echo(int sampleRate, double delaySeconds, double feedback, double damping)
    : _line(std::max<size_t>(1, static_cast<size_t>(delaySeconds * sampleRate)), 0.0f),
      _feedback(static_cast<float>(feedback)),
      _damping(static_cast<float>(damping)) {}

float Echo::Process(float x) {
    const float out = _line[_pos];
    // The slot is read before it is overwritten, so the delay is the full line length. With
    // feedback 0.35 and damping 0.4, a lone 1 comes out as 1 after one delay and as 0.6 * 0.35 =
    // 0.21 after two.
    _lowState = out * (1 - _damping) + _lowState * _damping;
    _line[_pos] = x + _lowState * _feedback;
    if (++_pos == _line.size()) _pos = 0;
    return out;
}

Reverb::Reverb(int sampleRate, double roomSize, double damping)
    : _feedback(static_cast<float>(0.7 + 0.28 * std::clamp(roomSize, 0.0, 1.0))),
      _damping(static_cast<float>(std::clamp(damping, 0.0, 0.95))) {
    // Mutually prime lengths (tuned at 44.1 kHz) keep the combs from ringing together.
    static constexpr int COMB_LENGTHS[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr int ALLPASS_LENGTHS[] = {556, 441, 341, 225};
    // Scaling the lengths keeps the delay times the same at other rates. The feedback stays
    // between 0.7 and 0.98, below 1, so the combs die away.
    const double scale = sampleRate / 44100.0;
    for (int n : COMB_LENGTHS) _combs.push_back({std::vector<float>(std::max(1, static_cast<int>(n * scale)), 0.0f)});
    for (int n : ALLPASS_LENGTHS)
        _allPasses.push_back({std::vector<float>(std::max(1, static_cast<int>(n * scale)), 0.0f)});
}

float Reverb::Process(float x) {
    // The input is turned down because eight comb outputs are summed below.
    const float input = x * 0.045f;
    float sum = 0;
    for (auto& c : _combs) {
        const float out = c.line[c.pos];
        c.store = out * (1 - _damping) + c.store * _damping;
        c.line[c.pos] = input + c.store * _feedback;
        if (++c.pos == c.line.size()) c.pos = 0;
        sum += out;
    }
    for (auto& a : _allPasses) {
        const float buffered = a.line[a.pos];
        a.line[a.pos] = sum + buffered * 0.5f;
        if (++a.pos == a.line.size()) a.pos = 0;
        sum = buffered - sum;
    }
    return sum;
}

void AddReverb(std::vector<float>& samples, int sampleRate, double roomSize, double damping, float wet,
               double tailSeconds) {
    // The added zeros must be in place before the loop, as they are the input that lets the delay
    // lines empty into the tail.
    samples.resize(samples.size() + static_cast<size_t>(tailSeconds * sampleRate), 0.0f);
    Reverb reverb(sampleRate, roomSize, damping);
    for (float& v : samples) v += wet * reverb.Process(v);
}

void AddEcho(std::vector<float>& samples, int sampleRate, double delaySeconds, double feedback, float wet,
             double tailSeconds) {
    samples.resize(samples.size() + static_cast<size_t>(tailSeconds * sampleRate), 0.0f);
    Echo echo(sampleRate, delaySeconds, feedback, 0.4);
    for (float& v : samples) v += wet * echo.Process(v);
}

}  // namespace soundgen
