#pragma once
// Building blocks of the synthesizer: noise, envelopes, filters, delay and reverb. Every one is
// deterministic, so the same build writes the same sounds.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

// White noise in [-1, 1] from a fixed seed.
class Noise {
public:
    explicit Noise(uint64_t seed = 0x2545f4914f6cdd1dull) : _state(seed ? seed : 1) {}
    float Next();

private:
    uint64_t _state;
};

// Attack then exponential decay: a struck or plucked sound. Attack is a raised-cosine ramp, so
// no note starts with a step.
float StrikeEnvelope(double t, double attack, double decayTau);
// Attack, sustain at 1 until gateOff, then release: a held sound (pads, bass). Smooth at every joint.
float GateEnvelope(double t, double attack, double gateOff, double release);

// Polynomial band-limited step, for saw waves without aliasing whistles.
double PolyBlep(double phase, double phaseStep);

// State-variable filter (trapezoidal form): stays stable while its cutoff moves.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    Svf(int sampleRate, double cutoffHz, double q) : _sampleRate(sampleRate) { Set(cutoffHz, q); }
    void Set(double cutoffHz, double q);
    Out Process(float x);
    float Low(float x) { return Process(x).low; }
    float Band(float x) { return Process(x).band; }
    float High(float x) { return Process(x).high; }

private:
    int _sampleRate;
    double _a1 = 0, _a2 = 0, _a3 = 0, _k = 1;
    double _ic1 = 0, _ic2 = 0;
};

// A feedback echo with a darkening loop.
class Echo {
public:
    Echo(int sampleRate, double delaySeconds, double feedback, double damping);
    float Process(float x);

private:
    std::vector<float> _line;
    size_t _pos = 0;
    float _feedback, _damping, _lowState = 0;
};

// A small room: parallel damped combs into series all-passes (the classic Schroeder layout).
class Reverb {
public:
    Reverb(int sampleRate, double roomSize, double damping);
    // The wet signal only.
    float Process(float x);

private:
    struct Comb {
        std::vector<float> line;
        size_t pos = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        size_t pos = 0;
    };
    std::vector<Comb> _combs;
    std::vector<AllPass> _allPasses;
    float _feedback, _damping;
};

// Runs a whole buffer through a reverb and adds the wet part back at the given level. The buffer is
// first lengthened by tailSeconds so the room can ring out.
void AddReverb(std::vector<float>& samples, int sampleRate, double roomSize, double damping, float wet,
               double tailSeconds);
// The same with an echo.
void AddEcho(std::vector<float>& samples, int sampleRate, double delaySeconds, double feedback, float wet,
             double tailSeconds);

}  // namespace soundgen
