/*
 * Builds each effect by laying short synthesized layers into an initially empty signal at chosen
 * start times and gains, then running the sum through one reverb. The order matters: the reverb
 * hears only what has been placed before it, and CutTo comes after it so that the tail is trimmed
 * too. Noise layers carry fixed seeds, so a render repeats exactly, and no state is shared between
 * effects.
 */
#include "Effects.h"

#include <algorithm>

#include "Dsp.h"
#include "Instruments.h"
#include "Notes.h"

namespace soundgen {
namespace {
constexpr int SR = EFFECT_RATE;

void Place(Signal& s, const Samples& v, double atSeconds, float gain) { MixInto(s, v, s.SampleAt(atSeconds), gain); }

Signal Empty() { return Silence(SR, 0); }

// Cuts a ringing effect to its length with a soft fade, so long reverb tails do not drag on.
void CutTo(Signal& s, double seconds, double fade) {
    // A signal shorter than the target is padded with zeros instead, and the fade then falls
    // partly or wholly on that padding. The fade lies inside the given length, so it does not
    // extend it.
    s.samples.resize(s.SampleAt(seconds), 0.0f);
    FadeOutEnd(s.samples, SR, fade);
}
}  // namespace

// The main tone rises from 420 to 760 Hz in 0.05 s and keeps ringing at 760. A second glide an
// octave up (840 to 1520 Hz) decays faster, so it colours just the start, and a burst of noise
// lasting 0.03 s gives the contact.
Signal SelectPop() {
    Signal s = Empty();
    Place(s, Glide(SR, 420, 760, 0.05, 0.16, 0.002, 0.045), 0, 1.0f);
    Place(s, Glide(SR, 840, 1520, 0.05, 0.12, 0.002, 0.03), 0, 0.12f);
    Place(s, NoiseSweep(SR, 0.03, 3000, 1500, 0.7, 0.0005, 0.006, false, 11), 0, 0.12f);
    AddReverb(s.samples, SR, 0.3, 0.5, 0.12f, 0.15);
    return s;
}

Signal BoardChime() {
    Signal s = Empty();
    // A small wooden knock, then a two-note chime a fifth apart.
    Place(s, Glide(SR, 260, 180, 0.03, 0.08, 0.001, 0.02), 0, 0.55f);
    Place(s, NoiseSweep(SR, 0.025, 2500, 1800, 0.7, 0.0005, 0.004, false, 12), 0, 0.2f);
    Place(s, Marimba(SR, Frequency("E5"), 0.8f, 0.6), 0.012, 0.45f);
    Place(s, Bell(SR, Frequency("B5"), 0.55f, 0.6, 2.0, 0.8), 0.05, 0.28f);
    AddReverb(s.samples, SR, 0.45, 0.4, 0.18f, 0.3);
    // The bell starts at 0.05 s and lasts 0.6 s, so it would pass this cut even without the
    // reverb. The fade begins at 0.48 s.
    CutTo(s, 0.6, 0.12);
    return s;
}

Signal BottomThud() {
    Signal s = Empty();
    // The drop from 150 to 70 Hz takes 0.12 s, longer than the 0.07 s decay constant, so much of
    // the fall is heard while the tone is still loud.
    Place(s, Glide(SR, 150, 70, 0.12, 0.3, 0.003, 0.07), 0, 1.0f);
    Place(s, NoiseSweep(SR, 0.12, 600, 200, 0.6, 0.001, 0.03, false, 13), 0, 0.25f);
    AddReverb(s.samples, SR, 0.3, 0.6, 0.08f, 0.12);
    return s;
}

Signal ReplayWhoosh() {
    Signal s = Empty();
    // Air rushing by, falling in pitch like a tape wound back.
    Place(s, NoiseSweep(SR, 0.55, 3000, 350, 1.2, 0.25, 0.12, true, 14), 0, 1.0f);
    // The tone's 0.15 s attack is far longer than in the struck effects, so it swells in under the
    // noise, which itself peaks at 0.25 s.
    Place(s, Glide(SR, 900, 300, 0.45, 0.55, 0.15, 0.2), 0, 0.12f);
    AddReverb(s.samples, SR, 0.45, 0.5, 0.15f, 0.25);
    return s;
}

Signal CompleteFanfare() {
    Signal s = Empty();
    const char* ARPEGGIO[] = {"C5", "E5", "G5", "C6"};
    for (int i = 0; i < 4; ++i) {
        const double f = Frequency(ARPEGGIO[i]);
        // Notes start at 0, 0.09, 0.18 and 0.27 s, leaving a slightly longer gap before the chord
        // at 0.42 s. The bell doubles the marimba at the same pitch and time, at a lower gain.
        Place(s, Marimba(SR, f, 0.8f, 1.2), 0.09 * i, 0.45f);
        Place(s, Bell(SR, f, 0.5f, 1.2, 2.0, 0.6), 0.09 * i, 0.16f);
    }
    // The arrival chord, with a little sparkle on top and a warm swell beneath.
    for (const char* note : {"C5", "E5", "G5", "C6"}) Place(s, Marimba(SR, Frequency(note), 0.7f, 1.1), 0.42, 0.24f);
    Place(s, Bell(SR, Frequency("G6"), 0.6f, 1.0, 2.0, 0.7), 0.42, 0.12f);
    Place(s, Bell(SR, Frequency("C7"), 0.5f, 0.9, 2.0, 0.6), 0.52, 0.08f);
    // These pads start at 0.3 s with a 0.2 s attack, so they are still rising when the chord
    // strikes and reach full level at 0.5 s. Their release would end at 1.55 s, just past the cut,
    // so the fade from 1.2 s finishes them.
    for (const char* note : {"C4", "G4", "E5"})
        Place(s, Pad(SR, Frequency(note), 0.55, 0.6f, 0.2, 0.7, 1600, 7), 0.3, 0.2f);
    AddReverb(s.samples, SR, 0.6, 0.4, 0.25f, 0.6);
    CutTo(s, 1.5, 0.3);
    return s;
}

Signal ButtonTap() {
    Signal s = Empty();
    // The attack is under a millisecond and the decay constant 15 ms, which keeps the tap short
    // enough to need no CutTo.
    Place(s, Glide(SR, 1100, 800, 0.02, 0.07, 0.0008, 0.015), 0, 0.8f);
    Place(s, NoiseSweep(SR, 0.02, 4000, 3000, 0.7, 0.0004, 0.003, false, 15), 0, 0.12f);
    AddReverb(s.samples, SR, 0.2, 0.6, 0.05f, 0.06);
    return s;
}

Signal ChestOpen() {
    Signal s = Empty();
    Place(s, Glide(SR, 180, 90, 0.08, 0.25, 0.002, 0.06), 0, 0.7f);
    Place(s, NoiseSweep(SR, 0.08, 900, 400, 0.6, 0.001, 0.02, false, 16), 0, 0.2f);
    const char* RISE[] = {"G5", "B5", "D6", "G6", "B6"};
    // The bells start between 0.12 and 0.36 s, after the low knock has had time to sink, and
    // overlap because each lasts 0.9 s.
    for (int i = 0; i < 5; ++i) Place(s, Bell(SR, Frequency(RISE[i]), 0.7f, 0.9, 3.0, 1.0), 0.12 + 0.06 * i, 0.26f);
    Place(s, NoiseSweep(SR, 0.7, 6000, 9000, 1.5, 0.3, 0.3, true, 17), 0.12, 0.05f);
    AddReverb(s.samples, SR, 0.6, 0.4, 0.25f, 0.5);
    CutTo(s, 1.3, 0.25);
    return s;
}

Signal RewardSparkle() {
    Signal s = Empty();
    // A coin's two-tone ding, then a scatter of tiny high pings.
    Place(s, Bell(SR, Frequency("B5"), 0.7f, 0.5, 3.0, 0.9), 0, 0.35f);
    Place(s, Bell(SR, Frequency("E6"), 0.7f, 0.8, 3.0, 0.9), 0.08, 0.35f);
    const char* PINGS[] = {"E6", "G#6", "B6", "C#7", "E7", "B6"};
    Noise jitter(18);
    for (int i = 0; i < 6; ++i) {
        // Each ping draws twice from jitter, first for time and then for gain; swapping or adding
        // draws changes the later pings. The time moves by at most 0.015 s either way, so pings
        // 0.07 s apart stay in order. The gain lies between 0.06 and 0.12.
        const double at = 0.16 + 0.07 * i + 0.015 * jitter.Next();
        Place(s, Bell(SR, Frequency(PINGS[i]), 0.5f, 0.5, 2.0, 0.6), at, 0.09f + 0.03f * jitter.Next());
    }
    AddReverb(s.samples, SR, 0.55, 0.35, 0.3f, 0.5);
    CutTo(s, 1.0, 0.25);
    return s;
}

Signal LevelUp() {
    Signal s = Empty();
    const char* RISE[] = {"G4", "B4", "D5", "G5", "B5", "D6"};
    for (int i = 0; i < 6; ++i) {
        const double f = Frequency(RISE[i]);
        // Six notes 0.08 s apart put the last at 0.4 s. The pads enter at 0.3 s, under the end of
        // the run, and reach full level at 0.6 s, just after the top bell at 0.55 s.
        Place(s, Marimba(SR, f, 0.8f, 1.1), 0.08 * i, 0.38f);
        Place(s, Bell(SR, f, 0.5f, 1.1, 2.0, 0.5), 0.08 * i, 0.14f);
    }
    for (const char* note : {"G3", "B3", "D4", "G4"})
        Place(s, Pad(SR, Frequency(note), 0.7, 0.6f, 0.3, 0.6, 1800, 9), 0.3, 0.17f);
    Place(s, Bell(SR, Frequency("G6"), 0.6f, 1.0, 2.0, 0.7), 0.55, 0.12f);
    AddReverb(s.samples, SR, 0.6, 0.4, 0.28f, 0.6);
    CutTo(s, 1.7, 0.3);
    return s;
}

Signal PopupShow() {
    Signal s = Empty();
    // Noise and tone both rise here, and both fall in PopupHide, so the two sounds read as a pair.
    Place(s, NoiseSweep(SR, 0.22, 500, 2500, 0.9, 0.1, 0.06, true, 19), 0, 0.6f);
    Place(s, Glide(SR, 500, 800, 0.15, 0.2, 0.01, 0.06), 0, 0.25f);
    AddReverb(s.samples, SR, 0.35, 0.5, 0.1f, 0.12);
    return s;
}

Signal PopupHide() {
    Signal s = Empty();
    Place(s, NoiseSweep(SR, 0.2, 2200, 450, 0.9, 0.08, 0.06, true, 20), 0, 0.6f);
    Place(s, Glide(SR, 700, 450, 0.14, 0.18, 0.01, 0.05), 0, 0.22f);
    AddReverb(s.samples, SR, 0.35, 0.5, 0.1f, 0.12);
    return s;
}

Signal ToastDing() {
    Signal s = Empty();
    Place(s, Bell(SR, Frequency("A5"), 0.6f, 0.7, 2.0, 0.7), 0, 0.4f);
    // The second note enters while the first still rings, a fifth higher.
    Place(s, Bell(SR, Frequency("E6"), 0.6f, 0.7, 2.0, 0.7), 0.1, 0.35f);
    AddReverb(s.samples, SR, 0.5, 0.4, 0.25f, 0.3);
    CutTo(s, 0.8, 0.2);
    return s;
}

}  // namespace soundgen
