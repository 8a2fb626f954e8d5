#pragma once
// Notes by name ("C4" is middle C, "F#3", "Bb5") and note lists written as text, so tunes read like
// a score: "E5:1 G5:0.5 r:0.5" is E5 for one beat, G5 for half a beat, half a beat of rest.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

// MIDI number of a note name; empty for anything else.
std::optional<int> MidiOf(std::string_view name);
double FrequencyOfMidi(double midi);
// Frequency of a note name; throws std::invalid_argument on a bad name (tunes are our own source).
double Frequency(std::string_view name);

struct NoteEvent {
    std::optional<int> midi;  // empty: a rest
    double beats = 1;
};
// Parses "NAME:BEATS" tokens separated by spaces; a missing ":BEATS" means one beat.
std::vector<NoteEvent> ParseNoteList(std::string_view text);
// Parses a chord "C4 E4 G4" into MIDI numbers.
std::vector<int> ParseChord(std::string_view text);

}  // namespace soundgen
