// The mix stays below full scale. The limiter alone on made-up signals (a lone effect passes untouched, a sum
// past full scale never reaches it, the gain comes back afterwards), then the real mixer recorded by SDL's disk
// driver while the loudest effects of the game overlap, as when a room upgrade is bought.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/MixLimiter.h"
#include "support/TempFolder.h"

using engine::MixLimiter;

namespace {

constexpr int RATE = 44100;
constexpr float PI = 3.14159265f;

// Stereo frames of a sine at this amplitude; the same on both sides.
std::vector<float> Sine(float amplitude, float hz, float seconds) {
    const size_t frames = static_cast<size_t>(seconds * RATE);
    std::vector<float> out(frames * 2);
    for (size_t f = 0; f < frames; ++f)
        out[2 * f] = out[2 * f + 1] = amplitude * std::sin(2 * PI * hz * static_cast<float>(f) / RATE);
    return out;
}

float Peak(const std::vector<float>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

}  // namespace

TEST(MixLimiter, KeepsQuietMixesAsTheyAreAndLoudOnesUnderTheCeiling) {
    struct Case {
        const char* name;
        float amplitude;  // of the mix as it comes in
        bool untouched;
    };
    const Case cases[] = {
        {"a lone effect at its level", 0.724f, true},
        {"just under the ceiling", MixLimiter::CEILING - 0.001f, true},
        {"two effects in phase", 1.45f, false},
        {"five effects in phase", 3.6f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MixLimiter limiter(RATE, 2);
        const std::vector<float> in = Sine(c.amplitude, 440, 0.3f);
        std::vector<float> out = in;
        // In uneven blocks, as the mixer hands them over.
        for (size_t at = 0, block = 0; at < out.size() / 2; at += block) {
            block = std::min<size_t>(out.size() / 2 - at, 700 + at % 500);
            limiter.Process(out.data() + 2 * at, block);
        }
        if (c.untouched) {
            EXPECT_EQ(out, in);
        } else {
            EXPECT_LE(Peak(out), MixLimiter::CEILING);
            EXPECT_GT(Peak(out), 0.85f) << "limited, not silenced";
        }
    }
}

TEST(MixLimiter, TheGainComesBackAfterALoudBurst) {
    MixLimiter limiter(RATE, 2);
    std::vector<float> burst = Sine(2.5f, 300, 0.2f);
    limiter.Process(burst.data(), burst.size() / 2);
    EXPECT_LT(limiter.Gain(), 0.4f);
    std::vector<float> quiet = Sine(0.3f, 300, 2.0f);
    const std::vector<float> original = quiet;
    limiter.Process(quiet.data(), quiet.size() / 2);
    const size_t lastTenth = quiet.size() - quiet.size() / 10;
    EXPECT_NEAR(Peak(quiet, lastTenth), Peak(original, lastTenth), 0.003f)
        << "a second and a half later the quiet part is at its own level again";
    EXPECT_GT(limiter.Gain(), 0.99f);
}

namespace {

// The samples SDL's disk driver wrote, as floats whatever format the mixer took.
std::vector<float> RecordedSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    std::vector<float> samples;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return samples;
    if (format == AUDIO_F32SYS) {
        samples.resize(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    } else if (format == AUDIO_S16SYS) {
        std::vector<int16_t> s16(bytes.size() / sizeof(int16_t));
        std::memcpy(s16.data(), bytes.data(), s16.size() * sizeof(int16_t));
        for (int16_t s : s16) samples.push_back(s >= 32767 || s <= -32767 ? 1.0f : static_cast<float>(s) / 32768.0f);
    }
    return samples;
}

}  // namespace

TEST(MixLimiter, OverlappingEffectsRecordedByTheDiskDriverNeverReachFullScale) {
    const testsupport::TempFolder folder("hexfit-mix");
    const std::filesystem::path file = folder / "mix.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    engine::HeadlessHost host;
    engine::AudioDevice& device = host.Rt().Audio();
    if (!device.Open()) GTEST_SKIP() << "SDL has no disk audio driver here";

    // A room upgrade bought: the button, the popup, the reward, the level-up and the chest, each at full volume.
    std::vector<engine::SoundPlayer*> players;
    for (const char* name : {"button", "popup_show", "reward", "level_up", "chest_open", "complete"}) {
        auto clip = device.LoadResource(std::string("sounds/") + name, engine::AudioClip::Kind::Decoded);
        ASSERT_NE(clip, nullptr) << name;
        ASSERT_GT(clip->Length(), 0.0) << name << " decoded before the start, so all start together";
        players.push_back(&engine::GameObject::Create(name).AddComponent<engine::SoundPlayer>());
        players.back()->SetClip(clip);
    }
    device.SetSuspended(true);
    for (auto* p : players) p->Play();
    device.SetSuspended(false);
    // The disk driver runs at the pace of a sound card; the effects last about a second.
    const Uint32 start = SDL_GetTicks();
    while (Mix_Playing(-1) > 0 && SDL_GetTicks() - start < 10000) SDL_Delay(20);
    EXPECT_EQ(Mix_Playing(-1), 0);
    const std::vector<float> samples = RecordedSamples(file);
    device.Close();

    ASSERT_GT(samples.size(), static_cast<size_t>(RATE)) << "a second of sound at least was recorded";
    size_t fullScale = 0;
    for (float s : samples) fullScale += std::fabs(s) >= 1.0f ? 1 : 0;
    EXPECT_EQ(fullScale, 0u);
    EXPECT_GT(Peak(samples), 0.8f) << "the effects did overlap, and loud";
}
