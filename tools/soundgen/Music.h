#pragma once
// The music loops: a chord progression of pads and bass, an arpeggio and a melody written as note
// lists, played through an echo and a room. Each track is a whole number of bars and loops seamlessly.
#include <string>
#include <vector>

#include "Signal.h"

namespace soundgen {

constexpr int MUSIC_RATE = 22050;

enum class Voice { Marimba, Pluck, Bell };

struct TrackPlan {
    double bpm = 90;
    // One chord per bar, repeated over the track: "BASS|TONES", e.g. "C2|E4 G4 B4 C5".
    std::vector<std::string> chords;
    // Arpeggio steps per bar (eighth notes) as indices into the chord tones and, above them, the
    // same tones an octave up. One pattern per section.
    std::vector<std::vector<int>> arpeggioPatterns;
    Voice arpeggioVoice = Voice::Marimba;
    float arpeggioLevel = 0.3f;
    // One melody per section ("" for none); each must last exactly one section.
    std::vector<std::string> melodies;
    Voice melodyVoice = Voice::Bell;
    float melodyLevel = 0.3f;
    int barsPerSection = 8;
    double padCutoff = 900;
    double echoBeats = 0.75;
    unsigned seed = 1;
};

// Bars × 4 beats: the length of the loop in seconds.
double LoopSeconds(const TrackPlan& plan);
// Renders the loop with its ringing tail folded into the start (unfinished: no level set yet).
// Throws std::invalid_argument when a melody does not fill its section.
Signal RenderTrack(const TrackPlan& plan);

TrackPlan MeadowPlan();   // C major, marimba, 90 bpm
TrackPlan LagoonPlan();   // D major, harp-like plucks with echo, 80 bpm
TrackPlan StarlitPlan();  // E minor, celesta, 84 bpm

}  // namespace soundgen
