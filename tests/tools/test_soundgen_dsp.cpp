// The synthesizer's parts where a fault would be heard: loop folding, note names, WAV bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "Analysis.h"
#include "Dsp.h"
#include "Instruments.h"
#include "Music.h"
#include "Notes.h"
#include "WavWriter.h"

using namespace soundgen;

namespace {
constexpr int RATE = 8000;

// Notes at the given times, through a room, in a buffer of the given length (plus the room's tail).
Signal RenderNotes(const std::vector<double>& times, double seconds) {
    Signal s = Silence(RATE, seconds);
    for (double t : times) MixInto(s, Marimba(RATE, 440.0, 0.8f, 1.5), s.SampleAt(t));
    AddReverb(s.samples, RATE, 0.7, 0.4, 0.4f, 2.0);
    return s;
}
}  // namespace

TEST(LoopFolding, AFoldedLoopIsExactlyWhatTheSecondRepeatSounds) {
    // A note near the end rings across the loop point.
    const double loop = 2.0;
    Signal once = RenderNotes({0.3, 1.7}, loop);
    FoldTail(once, once.SampleAt(loop));
    ASSERT_EQ(once.samples.size(), once.SampleAt(loop));

    // Played over and over, a pass hears the tails of the passes before it: that is what the fold
    // adds. The ring lasts less than two loops, so the third pass already sounds like every later one.
    Signal thrice = RenderNotes({0.3, 1.7, loop + 0.3, loop + 1.7, 2 * loop + 0.3, 2 * loop + 1.7}, 3 * loop);
    const size_t n = once.samples.size();
    double worst = 0;
    for (size_t i = 0; i < n; ++i)
        worst = std::max(worst, static_cast<double>(std::fabs(once.samples[i] - thrice.samples[2 * n + i])));
    EXPECT_LT(worst, 1e-4);
}

TEST(LoopFolding, CuttingWithoutFoldingLeavesAClickTheSeamCheckSees) {
    const double loop = 2.0;
    Signal cut = RenderNotes({0.3, 1.9}, loop);
    Signal folded = cut;
    cut.samples.resize(cut.SampleAt(loop));
    FoldTail(folded, folded.SampleAt(loop));
    const WaveStats c = Analyse(cut), f = Analyse(folded);
    EXPECT_GT(c.seamStep, 4.0 * c.typicalStep);
    EXPECT_LE(f.seamStep, 4.0 * f.typicalStep);
}

TEST(Notes, NamesMapToMidiNumbers) {
    struct Case {
        const char* name;
        std::optional<int> midi;
    };
    const Case cases[] = {{"C4", 60},           {"A4", 69},
                          {"F#3", 54},          {"Bb5", 82},
                          {"C0", 12},           {"B9", 131},
                          {"H4", std::nullopt}, {"C", std::nullopt},
                          {"C#", std::nullopt}, {"C10", std::nullopt},
                          {"c4", std::nullopt}, {"C4x", std::nullopt},
                          {"", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(MidiOf(c.name), c.midi) << c.name;
    EXPECT_NEAR(Frequency("A4"), 440.0, 1e-9);
    EXPECT_NEAR(Frequency("A5"), 880.0, 1e-9);
    EXPECT_NEAR(Frequency("C4"), 261.6256, 1e-3);
}

TEST(Notes, NoteListsReadLikeAScore) {
    const auto events = ParseNoteList("E5:1.5  r:0.5 G5");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].midi, 76);
    EXPECT_DOUBLE_EQ(events[0].beats, 1.5);
    EXPECT_FALSE(events[1].midi.has_value());
    EXPECT_DOUBLE_EQ(events[1].beats, 0.5);
    EXPECT_EQ(events[2].midi, 79);
    EXPECT_DOUBLE_EQ(events[2].beats, 1.0);
    for (const char* bad : {"E5:x", "E5:0", "E5:-1", "Q5:1", "E5:1beat"})
        EXPECT_THROW(ParseNoteList(bad), std::invalid_argument) << bad;
}

TEST(Music, AMelodyThatDoesNotFillItsSectionIsRefused) {
    TrackPlan plan = MeadowPlan();
    plan.melodies[1] = "C5:4 D5:4";  // two bars in an eight-bar section
    EXPECT_THROW(RenderTrack(plan), std::invalid_argument);
}

TEST(Music, LoopLengthIsAWholeNumberOfBars) {
    for (const TrackPlan& plan : {MeadowPlan(), LagoonPlan(), StarlitPlan()}) {
        const double bars = LoopSeconds(plan) / (4 * 60.0 / plan.bpm);
        EXPECT_NEAR(bars, std::round(bars), 1e-9);
        // And a whole number of samples, so repeats do not drift.
        const double samples = LoopSeconds(plan) * MUSIC_RATE;
        EXPECT_NEAR(samples, std::round(samples), 1e-6);
    }
}

TEST(Wav, HeaderAndSamplesAreLittleEndianPcm) {
    Signal s;
    s.sampleRate = 22050;
    s.samples = {0.0f, 1.5f, -1.5f, 0.5f};
    const auto bytes = EncodeWav(s);
    ASSERT_EQ(bytes.size(), 44u + 8u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    auto u16 = [&](size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | (u16(at + 2) << 16)); };
    EXPECT_EQ(u32(4), 36u + 8u);
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u32(24), 22050u);
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(u32(40), 8u);
    auto sample = [&](int i) { return static_cast<int16_t>(u16(44 + 2 * i)); };
    EXPECT_EQ(sample(0), 0);
    EXPECT_EQ(sample(1), 32767) << "over full scale is clamped, not wrapped";
    EXPECT_EQ(sample(2), -32767);
    EXPECT_EQ(sample(3), 16384);
}

TEST(Envelopes, StartAndEndAtSilenceWithoutSteps) {
    EXPECT_FLOAT_EQ(StrikeEnvelope(0, 0.01, 0.2), 0.0f);
    EXPECT_NEAR(StrikeEnvelope(0.01, 0.01, 0.2), 1.0f, 1e-6);
    EXPECT_FLOAT_EQ(GateEnvelope(0, 0.1, 1.0, 0.5), 0.0f);
    EXPECT_NEAR(GateEnvelope(0.5, 0.1, 1.0, 0.5), 1.0f, 1e-6);
    EXPECT_NEAR(GateEnvelope(1.5, 0.1, 1.0, 0.5), 0.0f, 1e-6);
    // A gate shorter than the attack releases from where it got to, not from full level.
    EXPECT_LT(GateEnvelope(0.05 + 1e-6, 0.1, 0.05, 0.5), 0.51f);
    for (auto note : {Marimba(RATE, 300, 1.0f), Pluck(RATE, 300, 1.0f), Bell(RATE, 600, 1.0f),
                      Bass(RATE, 80, 0.5, 1.0f), Pad(RATE, 200, 0.5, 1.0f)}) {
        ASSERT_FALSE(note.empty());
        EXPECT_LT(std::fabs(note.front()), 1e-3f);
        EXPECT_LT(std::fabs(note.back()), 1e-6f);
    }
}
