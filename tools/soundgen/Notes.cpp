/*
 * Turns note, chord and tune text into MIDI numbers and frequencies. Lists and chords are cut at
 * spaces first, then each name goes through MidiOf, which reports a bad name as an empty value;
 * its callers here turn that into an exception carrying the offending text. Nothing is kept
 * between calls.
 */
#include "Notes.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace soundgen {
namespace {
// The returned views point into text, so they are valid only while its characters live. Runs of
// spaces produce no empty parts, and blank text gives an empty list.
std::vector<std::string_view> SplitSpaces(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        if (j > i) parts.push_back(text.substr(i, j - i));
        i = j;
    }
    return parts;
}
}  // namespace

std::optional<int> MidiOf(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    // Semitones above C, because octave numbers change at C while the letters start at A.
    static constexpr int STEPS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = STEPS[letter - 'A'];
    size_t i = 1;
    // An accidental may cross the octave border: "Cb4" gives 5 * 12 - 1 = 59, the same as "B3".
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    int octave = 0;
    const auto [end, ec] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    // Requiring the parse to end at the last character rejects names such as "C4x"; "C#" fails
    // because no digits follow.
    if (ec != std::errc() || end != name.data() + name.size() || octave < 0 || octave > 9) return std::nullopt;
    // C4 gives (4 + 1) * 12 + 0 = 60, and F#3 gives 4 * 12 + 6 = 54.
    return (octave + 1) * 12 + semitone;
}

double FrequencyOfMidi(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double Frequency(std::string_view name) {
    const auto midi = MidiOf(name);
    if (!midi) throw std::invalid_argument("bad note name: " + std::string(name));
    return FrequencyOfMidi(*midi);
}

std::vector<NoteEvent> ParseNoteList(std::string_view text) {
    std::vector<NoteEvent> events;
    for (std::string_view token : SplitSpaces(text)) {
        NoteEvent e;
        std::string_view name = token;
        if (const size_t colon = token.find(':'); colon != std::string_view::npos) {
            name = token.substr(0, colon);
            const std::string_view beats = token.substr(colon + 1);
            const auto [end, ec] = std::from_chars(beats.data(), beats.data() + beats.size(), e.beats);
            // "E5:" and "E5:0" both throw; only a token without a colon gets the default length.
            if (ec != std::errc() || end != beats.data() + beats.size() || e.beats <= 0)
                throw std::invalid_argument("bad note length: " + std::string(token));
        }
        // A rest leaves midi empty, so a misspelt name must throw here or it would pass for a
        // rest.
        if (name != "r") {
            e.midi = MidiOf(name);
            if (!e.midi) throw std::invalid_argument("bad note name: " + std::string(token));
        }
        events.push_back(e);
    }
    return events;
}

std::vector<int> ParseChord(std::string_view text) {
    std::vector<int> notes;
    for (std::string_view token : SplitSpaces(text)) {
        const auto midi = MidiOf(token);
        if (!midi) throw std::invalid_argument("bad chord note: " + std::string(token));
        notes.push_back(*midi);
    }
    return notes;
}

}  // namespace soundgen
