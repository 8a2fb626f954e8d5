// The shipped sounds, checked by measurement since nobody can listen here: level, offset, silent
// ends for one-shots, smooth seams for loops, lengths, and the encoded files in the build.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "Analysis.h"
#include "Catalogue.h"
#include "Effects.h"
#include "Music.h"

using namespace soundgen;

namespace {
// Returns null for an unknown name, so callers assert before dereferencing. The pointer leads into
// the container Catalogue() returns and is good only as long as that container lives.
const ClipRecipe* Find(const std::string& name) {
    for (const auto& c : Catalogue())
        if (c.name == name) return &c;
    return nullptr;
}

class ShippedClip : public testing::TestWithParam<std::string> {};

// Runs while the tests are being registered, before any test body, so the catalogue must be usable
// by then.
std::vector<std::string> ClipNames() {
    std::vector<std::string> names;
    for (const auto& c : Catalogue()) names.push_back(c.name);
    return names;
}
}  // namespace

TEST_P(ShippedClip, MeasuresLikeASoftCleanSound) {
    const ClipRecipe* recipe = Find(GetParam());
    ASSERT_NE(recipe, nullptr);
    const Signal s = RenderFinished(*recipe);
    const WaveStats st = Analyse(s);
    const bool music = recipe->kind == ClipKind::Music;

    EXPECT_NEAR(st.peakDb, music ? MUSIC_PEAK_DB : EFFECT_PEAK_DB, 0.01) << "normalised peak, never clipping";
    EXPECT_LT(std::fabs(st.dcOffset), 1e-3);
    // Audible, but not a wall of sound.
    EXPECT_GT(st.rmsDb, -32.0);
    // At least 6 dB between peak and RMS means the average level stays below about half the peak
    // amplitude, which rules out a sound that is loud throughout.
    EXPECT_LT(st.rmsDb, st.peakDb - 6.0);
    if (music) {
        EXPECT_EQ(s.sampleRate, MUSIC_RATE);
        EXPECT_GE(st.seconds, 60.0);
        EXPECT_LE(st.seconds, 90.0);
        // Looping must not click: the step from the last sample to the first is an ordinary one.
        EXPECT_LE(st.seamStep, 4.0 * st.typicalStep) << "seam " << st.seamStep << " typical " << st.typicalStep;
    } else {
        EXPECT_EQ(s.sampleRate, EFFECT_RATE);
        EXPECT_GE(st.seconds, 0.05);
        EXPECT_LE(st.seconds, 1.8);
        // One-shots start and end in silence, so starting or cutting them cannot click.
        EXPECT_LT(std::fabs(st.first), 1e-4f);
        EXPECT_LT(std::fabs(st.last), 1e-4f);
    }
}

// The clip name becomes the test's suffix. GoogleTest accepts only letters, digits and underscores
// there and requires unique names, so a clip called "level-up" would stop registration.
INSTANTIATE_TEST_SUITE_P(Catalogue, ShippedClip, testing::ValuesIn(ClipNames()),
                         [](const auto& info) { return info.param; });

TEST(SoundCatalogue, HoldsTheGameClipsWithTheirLengths) {
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"select", 0.05, 0.5},  {"on_board", 0.1, 0.8},   {"on_bottom", 0.1, 0.6},  {"replay", 0.3, 1.0},
        {"complete", 1.3, 1.7}, {"button", 0.05, 0.25},   {"chest_open", 0.5, 1.8}, {"reward", 0.4, 1.5},
        {"level_up", 0.8, 1.8}, {"popup_show", 0.1, 0.5}, {"popup_hide", 0.1, 0.5}, {"toast", 0.2, 1.0},
    };
    for (const auto& c : cases) {
        const ClipRecipe* recipe = Find(c.name);
        ASSERT_NE(recipe, nullptr) << c.name;
        EXPECT_EQ(recipe->kind, ClipKind::Effect) << c.name;
        // Measures the raw render, not the RenderFinished result used by the clip measurements
        // above.
        const double seconds = recipe->render().Seconds();
        EXPECT_GE(seconds, c.minSeconds) << c.name;
        EXPECT_LE(seconds, c.maxSeconds) << c.name;
    }
    int music = 0;
    for (const auto& c : Catalogue()) music += c.kind == ClipKind::Music ? 1 : 0;
    EXPECT_GE(music, 3);
}

TEST(SoundCatalogue, RendersTheSameSamplesEveryTime) {
    const ClipRecipe* recipe = Find("reward");
    ASSERT_NE(recipe, nullptr);
    // Compares every sample exactly, with no tolerance. Any noise in a recipe must therefore
    // restart from the same state on each render; a generator that ran on between calls would make
    // the second result differ.
    EXPECT_EQ(RenderFinished(*recipe).samples, RenderFinished(*recipe).samples);
}

TEST(SoundCatalogue, MusicTracksDifferInTempoAndKey) {
    const TrackPlan plans[] = {MeadowPlan(), LagoonPlan(), StarlitPlan()};
    for (size_t i = 0; i < std::size(plans); ++i) {
        EXPECT_GE(plans[i].bpm, 80);
        EXPECT_LE(plans[i].bpm, 100);
        // Starting at i + 1 compares each pair once, here 0-1, 0-2 and 1-2, and never a plan with
        // itself. The first chord stands in for the key.
        for (size_t j = i + 1; j < std::size(plans); ++j) {
            EXPECT_NE(plans[i].bpm, plans[j].bpm);
            EXPECT_NE(plans[i].chords.front(), plans[j].chords.front());
        }
    }
}

TEST(SoundCatalogue, BuildWritesEveryClipAsOggVorbis) {
    for (const auto& c : Catalogue()) {
        // Reads the encoded files from the build directory, so the sounds must have been built
        // before this test runs.
        const std::string path = std::string(HEXFIT_BUILD_DIR) + "/assets/sounds/" + c.name + ".ogg";
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file) << path;
        // Zero-filled so that a file shorter than four bytes compares unequal instead of exposing
        // leftover memory. Such a short read also puts the stream in a failed state, where tellg
        // gives -1 and the size check fails too.
        char magic[4] = {};
        file.read(magic, 4);
        EXPECT_EQ(std::string(magic, 4), "OggS") << path;
        file.seekg(0, std::ios::end);
        EXPECT_GT(file.tellg(), 1000) << path;
    }
}
