/*
 * Renders a looping track from a plan of chords, arpeggio patterns and melodies. RenderTrack
 * parses and checks the texts first, then lays pads, bass and arpeggio bar by bar and the melody
 * section by section. The arpeggio is kept in a signal of its own so that only it passes through
 * the echo; the two are then joined, given reverb and handed to FoldTail with the loop length. The
 * plan functions at the end supply only data, and their melody lengths must agree with
 * barsPerSection.
 */
#include "Music.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "Dsp.h"
#include "Instruments.h"
#include "Notes.h"

namespace soundgen {
namespace {
constexpr int SR = MUSIC_RATE;
constexpr int BEATS_PER_BAR = 4;

struct Chord {
    int bass;
    std::vector<int> tones;
};

// "C2|E4 G4 B4 C5" gives one bass note and four tones. Anything but exactly one bass note, or no
// tones, throws. Sorting lets a rising pattern index mean a rising pitch, in whatever order the
// text lists the tones.
Chord ParseChordText(const std::string& text) {
    const size_t bar = text.find('|');
    if (bar == std::string::npos) throw std::invalid_argument("chord needs BASS|TONES: " + text);
    const auto bass = ParseChord(std::string_view(text).substr(0, bar));
    auto tones = ParseChord(std::string_view(text).substr(bar + 1));
    if (bass.size() != 1 || tones.empty()) throw std::invalid_argument("bad chord: " + text);
    std::sort(tones.begin(), tones.end());
    return {bass[0], tones};
}

// The lengths are fixed, so struck notes ring on past their written beats and overlap the next
// ones.
Samples Strike(Voice voice, double frequency, float velocity) {
    switch (voice) {
        case Voice::Marimba: return Marimba(SR, frequency, velocity, 1.8);
        case Voice::Pluck: return Pluck(SR, frequency, velocity, 2.4);
        case Voice::Bell: return Bell(SR, frequency, velocity, 2.6, 2.0, 0.9);
    }
    return {};
}
}  // namespace

double LoopSeconds(const TrackPlan& plan) {
    // The longer list decides the number of sections. Three sections of 8 bars at 90 bpm give 96
    // beats, or 64 seconds.
    const int sections = static_cast<int>(std::max(plan.arpeggioPatterns.size(), plan.melodies.size()));
    return sections * plan.barsPerSection * BEATS_PER_BAR * 60.0 / plan.bpm;
}

Signal RenderTrack(const TrackPlan& plan) {
    const double beat = 60.0 / plan.bpm;
    const double bar = beat * BEATS_PER_BAR;
    const int sections = static_cast<int>(std::max(plan.arpeggioPatterns.size(), plan.melodies.size()));
    const int bars = sections * plan.barsPerSection;
    const size_t loopSamples = static_cast<size_t>(std::llround(LoopSeconds(plan) * SR));

    std::vector<Chord> chords;
    for (const auto& text : plan.chords) chords.push_back(ParseChordText(text));
    if (chords.empty()) throw std::invalid_argument("a track needs chords");

    // Melodies are checked before any work: each must fill its section exactly.
    std::vector<std::vector<NoteEvent>> melodies;
    for (size_t section = 0; section < plan.melodies.size(); ++section) {
        melodies.push_back(ParseNoteList(plan.melodies[section]));
        double beats = 0;
        for (const auto& e : melodies.back()) beats += e.beats;
        // An empty melody is allowed and leaves its section without one. The small tolerance
        // absorbs rounding when fractional beats are added up.
        if (!melodies.back().empty() && std::fabs(beats - plan.barsPerSection * BEATS_PER_BAR) > 1e-9)
            throw std::invalid_argument("melody of section " + std::to_string(section) + " lasts " +
                                        std::to_string(beats) + " beats");
    }

    Signal dry = Silence(SR, 0);       // pads, bass, melody
    Signal arpeggio = Silence(SR, 0);  // goes through the echo
    auto at = [&](double seconds) { return static_cast<size_t>(std::llround(seconds * SR)); };
    // One generator serves the arpeggio and then the melody, so adding or removing an arpeggio
    // note shifts the velocity of the notes drawn after it.
    Noise humanise(plan.seed);

    for (int b = 0; b < bars; ++b) {
        // Chords repeat from the first when the list is shorter than the track, without regard to
        // section borders.
        const Chord& chord = chords[b % chords.size()];
        const int section = b / plan.barsPerSection;
        // Start times are computed from the bar number rather than summed, so rounding errors do
        // not build up.
        const double start = b * bar;
        // Pads hold the whole bar and release into the next one, so chord changes blend.
        for (size_t i = 0; i < chord.tones.size(); ++i)
            MixInto(dry,
                    Pad(SR, FrequencyOfMidi(chord.tones[i] - 12), bar, 0.6f, 0.9, 1.6, plan.padCutoff,
                        plan.seed * 31 + b * 7 + i),
                    at(start), 0.075f);
        // Bass on beats one and three (the fifth on three, every other bar).
        MixInto(dry, Bass(SR, FrequencyOfMidi(chord.bass), beat * 1.7, 0.8f), at(start), 0.3f);
        // Seven semitones above the root is the fifth: C2 becomes G2 in the second, fourth and
        // later even bars.
        const int third = (b % 2 == 1) ? chord.bass + 7 : chord.bass;
        MixInto(dry, Bass(SR, FrequencyOfMidi(third), beat * 1.7, 0.65f), at(start + 2 * beat), 0.3f);

        if (!plan.arpeggioPatterns.empty()) {
            // Sections beyond the last pattern reuse that pattern. The emptiness check above is
            // needed because size() - 1 would wrap on an empty list.
            const auto& pattern = plan.arpeggioPatterns[std::min<size_t>(section, plan.arpeggioPatterns.size() - 1)];
            // The pattern is spread over the bar whatever its length; eight entries make half-beat
            // steps.
            const double step = bar / static_cast<double>(pattern.size());
            for (size_t k = 0; k < pattern.size(); ++k) {
                const int index = pattern[k];
                if (index < 0) continue;  // a rest in the pattern
                const int n = static_cast<int>(chord.tones.size());
                // Indexes past the chord climb by octaves: with four tones, index 5 gives tone 1
                // plus 12, so G4 in a C2|E4 G4 B4 C5 chord becomes G5.
                const int midi = chord.tones[index % n] + 12 * (index / n);
                // Downbeats a little stronger, every note a touch uneven, like a player.
                const float accent = (k % 4 == 0) ? 1.0f : 0.78f;
                // Accented notes fall between 0.65 and 0.75, the others between about 0.50 and
                // 0.60, so the jitter cannot blur the accent.
                const float velocity = std::clamp(0.7f * accent + 0.05f * humanise.Next(), 0.3f, 1.0f);
                MixInto(arpeggio, Strike(plan.arpeggioVoice, FrequencyOfMidi(midi), velocity), at(start + k * step),
                        plan.arpeggioLevel);
            }
        }
    }

    for (size_t section = 0; section < melodies.size(); ++section) {
        // Timing restarts from the section number, so an empty section still takes its full time.
        double t = static_cast<double>(section) * plan.barsPerSection * bar;
        for (const auto& e : melodies[section]) {
            if (e.midi) {
                const float velocity = std::clamp(0.75f + 0.05f * humanise.Next(), 0.3f, 1.0f);
                MixInto(dry, Strike(plan.melodyVoice, FrequencyOfMidi(*e.midi), velocity), at(t), plan.melodyLevel);
            }
            // The time advances for rests as well, outside the check for a pitch.
            t += e.beats * beat;
        }
    }

    constexpr double TAIL = 6.0;
    // The echo must run before the mix, or pads, bass and melody would repeat too; the reverb runs
    // after it so that echoes and dry notes share one room.
    AddEcho(arpeggio.samples, SR, plan.echoBeats * beat, 0.35, 0.3f, TAIL);
    MixInto(dry, arpeggio.samples, 0);
    AddReverb(dry.samples, SR, 0.8, 0.45, 0.35f, TAIL);
    // This comes last because the tails, and the releases of the final bar, reach past
    // loopSamples.
    FoldTail(dry, loopSamples);
    return dry;
}

TrackPlan MeadowPlan() {
    TrackPlan p;
    p.bpm = 90;
    // With 8 bars to a section, these eight chords go round once per section, and the melodies
    // below are written against them bar by bar. Changing the number of chords would shift that
    // match.
    p.chords = {"C2|E4 G4 B4 C5", "A2|E4 G4 A4 C5", "F2|E4 F4 A4 C5", "G2|D4 G4 B4 D5",
                "E2|E4 G4 C5 D5", "A2|E4 A4 C5 E5", "D2|D4 F4 A4 C5", "G2|D4 G4 C5 D5"};
    p.arpeggioPatterns = {{0, 1, 2, 3, 4, 3, 2, 1}, {0, 2, 1, 3, 2, 4, 3, 1}, {0, 1, 2, 3, 5, 4, 3, 2}};
    p.arpeggioVoice = Voice::Marimba;
    p.arpeggioLevel = 0.3f;
    // The empty first entry keeps the opening to pads, bass and arpeggio. In the other two, bars
    // are parted by spaces only, so a changed note length must be balanced elsewhere in the same
    // section.
    p.melodies = {"",
                  "G5:1.5 E5:0.5 D5:1 C5:1  E5:2 r:1 G5:1  A5:1.5 G5:0.5 E5:1 C5:1  D5:3 r:1 "
                  "E5:1 G5:1 C6:1.5 B5:0.5  A5:2 E5:2  F5:1 E5:1 D5:1 C5:1  D5:3 r:1",
                  "C6:1 B5:1 G5:2  E5:1 G5:1 A5:2  C6:1.5 A5:0.5 G5:2  B5:2 D6:2 "
                  "E5:1 G5:1 E5:1 C5:1  A5:1.5 G5:0.5 E5:2  D5:1 E5:1 F5:1 A5:1  G5:4"};
    p.melodyVoice = Voice::Bell;
    p.melodyLevel = 0.26f;
    p.padCutoff = 1000;
    // At 90 bpm this is 0.5 s, one and a half pattern steps, so the first echo falls between
    // arpeggio notes.
    p.echoBeats = 0.75;
    p.seed = 101;
    return p;
}

TrackPlan LagoonPlan() {
    TrackPlan p;
    p.bpm = 80;
    p.chords = {"D2|F#4 A4 C#5 D5", "B2|F#4 A4 B4 D5",   "G2|F#4 G4 B4 D5", "A2|E4 A4 C#5 E5",
                "E2|E4 G4 B4 D5",   "F#2|E4 F#4 A4 C#5", "G2|D4 G4 B4 F#5", "A2|E4 A4 C#5 E5"};
    // These patterns reach index 5, which on the four-tone chords here is the second tone an
    // octave up.
    p.arpeggioPatterns = {{0, 2, 1, 3, 2, 4, 3, 5}, {0, 2, 4, 2, 1, 3, 5, 3}, {0, 1, 2, 4, 3, 5, 4, 2}};
    p.arpeggioVoice = Voice::Pluck;
    p.arpeggioLevel = 0.34f;
    p.melodies = {"",
                  "A5:1.5 F#5:0.5 E5:1 D5:1  F#5:3 r:1  G5:1 F#5:1 D5:1 B4:1  C#5:2 E5:2 "
                  "B4:1.5 D5:0.5 E5:2  C#5:1 E5:1 A5:2  B5:1.5 A5:0.5 F#5:1 D5:1  E5:4",
                  "D6:2 C#6:1 A5:1  F#5:2 B5:2  G5:1 B5:1 D6:2  C#6:3 r:1 "
                  "B5:1 G5:1 E5:2  F#5:1 A5:1 C#6:2  D6:1.5 B5:0.5 G5:2  A5:4"};
    p.melodyVoice = Voice::Marimba;
    p.melodyLevel = 0.3f;
    p.padCutoff = 850;
    p.echoBeats = 0.75;
    p.seed = 202;
    return p;
}

TrackPlan StarlitPlan() {
    TrackPlan p;
    p.bpm = 84;
    p.chords = {"E2|F#4 G4 B4 D5", "C2|E4 G4 B4 C5", "G2|D4 G4 B4 D5", "F#2|D4 F#4 A4 D5",
                "A2|E4 G4 A4 C5",  "E2|E4 G4 B4 D5", "C2|E4 G4 B4 D5", "D2|D4 G4 A4 D5"};
    // The -1 entries leave the second and sixth steps silent, so the opening is sparser than the
    // two sections that follow.
    p.arpeggioPatterns = {{0, -1, 2, 1, 3, -1, 2, 1}, {0, 2, 1, 3, 2, 4, 3, 2}, {0, 1, 3, 2, 4, 3, 5, 3}};
    p.arpeggioVoice = Voice::Bell;
    p.arpeggioLevel = 0.24f;
    p.melodies = {"",
                  "B5:2 A5:1 G5:1  E5:3 r:1  D5:1 E5:1 G5:2  F#5:3 r:1 "
                  "E5:1.5 G5:0.5 A5:2  B5:2 G5:2  E5:1 F#5:1 G5:1 B5:1  A5:4",
                  "G5:1 B5:1 E6:2  D6:2 B5:2  B5:1 A5:1 G5:2  A5:2 F#5:2 "
                  "C6:1.5 B5:0.5 A5:2  G5:1 B5:1 D6:2  E6:2 D6:1 B5:1  A5:4"};
    p.melodyVoice = Voice::Marimba;
    p.melodyLevel = 0.3f;
    p.padCutoff = 800;
    // One and a half beats are three pattern steps, about 1.07 s at 84 bpm, so the echoes land on
    // the step grid and can sound in the rests of the first pattern.
    p.echoBeats = 1.5;
    p.seed = 303;
    return p;
}

}  // namespace soundgen
