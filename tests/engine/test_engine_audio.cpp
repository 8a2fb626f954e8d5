// The sound players over the mixer. Headless runs use SDL's silent dummy driver, which still plays
// in real time, so clips start, run and end as on a sound card.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <functional>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "support/LogWatch.h"

using engine::AudioClip;
using engine::SoundPlayer;

namespace {
// GoogleTest builds a new fixture object for each test, so every test gets its own host and its
// own load of the short clip.
class AudioTest : public testing::Test {
protected:
    // A skip or a failed assertion in here keeps the test body from running, which is why the
    // tests use tap without checking it for null.
    void SetUp() override {
        if (!host.Rt().Audio().Open()) GTEST_SKIP() << "no audio driver, not even the dummy one";
        tap = host.Rt().Audio().LoadResource("sounds/button", AudioClip::Kind::Decoded);
        ASSERT_NE(tap, nullptr);
    }
    SoundPlayer& NewPlayer() { return engine::GameObject::Create("Player").AddComponent<SoundPlayer>(); }
    // Steps frames while the sound card's clock runs. The limit only ends a test that would wait
    // forever; a loaded machine may starve the mixer's thread for a while.
    bool WaitFor(const std::function<bool()>& done) {
        // The ticks are unsigned, so the difference taken below stays right even if the counter
        // wraps around during the wait.
        const Uint32 start = SDL_GetTicks();
        // The condition is asked before the first step: one that already holds returns true
        // without running a frame. Tests that need a frame after the wait step it themselves.
        while (!done()) {
            if (SDL_GetTicks() - start > 30000) return false;
            SDL_Delay(5);
            host.Step(1);
        }
        return true;
    }

    // Declared before tap: members are destroyed in reverse order, so the fixture lets go of its
    // clip while the host still exists.
    engine::HeadlessHost host;
    std::shared_ptr<AudioClip> tap;
};

// While held, the mixer's thread mixes nothing: what is started together stays where it started,
// however long the test thread waits for the processor.
class MixerHeld {
public:
    MixerHeld() { SDL_LockAudio(); }
    ~MixerHeld() { SDL_UnlockAudio(); }
    // A copied guard would not have taken the lock itself, yet its destructor would release it, so
    // copying is ruled out.
    MixerHeld(const MixerHeld&) = delete;
    MixerHeld& operator=(const MixerHeld&) = delete;
};

struct FinishCounter {
    int count = 0;
    void OnFinished() { ++count; }
};
}  // namespace

TEST_F(AudioTest, ClipsLoadWithTheirLengths) {
    // Lengths are compared with a tolerance, here 0.11 to 0.15 seconds.
    EXPECT_NEAR(tap->Length(), 0.13, 0.02);
    EXPECT_EQ(tap->GetKind(), AudioClip::Kind::Decoded);
    auto music = host.Rt().Audio().LoadResource("sounds/music_meadow", AudioClip::Kind::Streamed);
    ASSERT_NE(music, nullptr);
    EXPECT_NEAR(music->Length(), 64.0, 0.1);
    {
        testsupport::LogWatch log;
        EXPECT_EQ(host.Rt().Audio().LoadResource("sounds/no_such_sound", AudioClip::Kind::Decoded), nullptr);
        EXPECT_TRUE(log.HasError("No sound resource sounds/no_such_sound")) << "a file that is not coming is missing";
    }
    EXPECT_EQ(host.Rt().Audio().LoadResource("/etc/hostname", AudioClip::Kind::Decoded), nullptr);
    EXPECT_EQ(host.Rt().Audio().LoadClip(std::string(HEXFIT_SOURCE_DIR) + "/CMakeLists.txt", AudioClip::Kind::Decoded),
              nullptr)
        << "a file that is no sound is refused, not played as noise";
}

TEST_F(AudioTest, APlayedClipRunsToItsEndAndTellsSoOnce) {
    SoundPlayer& player = NewPlayer();
    FinishCounter counter;
    player.FinishedEvent().Subscribe(&counter, &FinishCounter::OnFinished);
    player.SetClip(tap);
    {
        MixerHeld held;
        player.Play();
        EXPECT_TRUE(player.IsPlaying());
    }
    ASSERT_TRUE(WaitFor([&] { return counter.count > 0; }));
    EXPECT_FALSE(player.IsPlaying());
    // Three more frames give a repeated notice the chance to arrive before the count is compared
    // with exactly one.
    host.Step(3);
    EXPECT_EQ(counter.count, 1);
}

TEST_F(AudioTest, StopEndsAtOnceWithoutAFinishedNotice) {
    SoundPlayer& player = NewPlayer();
    FinishCounter counter;
    player.FinishedEvent().Subscribe(&counter, &FinishCounter::OnFinished);
    player.SetClip(tap);
    // Looping keeps the clip from running out between Play and Stop, so a notice counted here
    // could not come from a natural end.
    player.loop = true;
    player.Play();
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    // A notice held back until the next frame would be delivered in these steps.
    host.Step(2);
    EXPECT_EQ(counter.count, 0);
}

TEST_F(AudioTest, APausedClipHoldsUntilUnpaused) {
    SoundPlayer& player = NewPlayer();
    SoundPlayer& beside = NewPlayer();  // the same clip from the same sample, not paused
    {
        MixerHeld held;
        for (SoundPlayer* p : {&player, &beside}) {
            p->SetClip(tap);
            p->Play();
        }
        player.Pause();
    }
    EXPECT_TRUE(player.IsPaused());
    // The second player serves as the clock. It plays the same clip through the same mixer, so
    // once it is over, the first would be over too had the pause not held it. A fixed delay would
    // not prove that on a slow machine.
    ASSERT_TRUE(WaitFor([&] { return !beside.IsPlaying(); })) << "the clip's length has passed";
    host.Step(1);
    // Paused still counts as playing: IsPlaying turns false when the clip ends or is stopped, and
    // IsPaused tells the two states apart.
    EXPECT_TRUE(player.IsPlaying()) << "a paused clip is not over";
    player.UnPause();
    EXPECT_FALSE(player.IsPaused());
    EXPECT_TRUE(WaitFor([&] { return !player.IsPlaying(); }));
}

TEST_F(AudioTest, PlayersShareTheMixerWithoutMistakingEachOthersChannels) {
    SoundPlayer& a = NewPlayer();
    SoundPlayer& b = NewPlayer();
    a.SetClip(tap);
    b.SetClip(tap);
    a.Play();
    // The first player has to be finished before the second starts, or its channel would not be
    // free for reuse.
    ASSERT_TRUE(WaitFor([&] { return !a.IsPlaying(); }));
    // b may get the channel a used; a must not think it is playing again.
    b.loop = true;
    b.Play();
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_FALSE(a.IsPlaying());
    // This Stop comes from a player whose clip is long over. It must not halt a channel that may
    // belong to the other player by now.
    a.Stop();
    EXPECT_TRUE(b.IsPlaying()) << "stopping one player leaves the other alone";

    // Many effects at once: all of them play.
    std::vector<SoundPlayer*> many;
    // With b still looping this makes 25 sounds at once, far more than the 8 channels SDL_mixer
    // starts with.
    for (int i = 0; i < 24; ++i) {
        many.push_back(&NewPlayer());
        many.back()->SetClip(tap);
        many.back()->loop = true;
        many.back()->Play();
    }
    // Checked only after the last one has started, so a later Play that took an earlier player's
    // channel would show.
    for (auto* p : many) EXPECT_TRUE(p->IsPlaying());
}

TEST_F(AudioTest, OneMusicStreamTheLastPlayerOwnsIt) {
    auto music = host.Rt().Audio().LoadResource("sounds/music_meadow", AudioClip::Kind::Streamed);
    ASSERT_NE(music, nullptr);
    SoundPlayer& first = NewPlayer();
    SoundPlayer& second = NewPlayer();
    first.SetClip(music);
    second.SetClip(music);
    first.Play();
    EXPECT_TRUE(first.IsPlaying());
    // SDL_mixer has a single music stream, so this start takes it from the first player, which
    // must then report that it no longer plays.
    second.Play();
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FALSE(first.IsPlaying());
    first.Stop();
    EXPECT_TRUE(second.IsPlaying()) << "a player that lost the stream cannot stop the new owner";
}

TEST_F(AudioTest, VolumeIsClampedToTheMixersRange) {
    SoundPlayer& player = NewPlayer();
    player.SetVolume(2.0f);
    EXPECT_FLOAT_EQ(player.Volume(), 1.0f);
    player.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(player.Volume(), 0.0f);
    // Set before the player has a clip or a channel; the value must survive the start of playback.
    player.SetVolume(0.25f);
    player.SetClip(tap);
    player.loop = true;
    player.Play();
    EXPECT_FLOAT_EQ(player.Volume(), 0.25f);
}

TEST_F(AudioTest, BackgroundHoldsEverySoundAndKeepsTheGamesPausesOnReturn) {
    SoundPlayer& running = NewPlayer();
    SoundPlayer& pausedByGame = NewPlayer();
    for (SoundPlayer* p : {&running, &pausedByGame}) {
        p->SetClip(tap);
        p->loop = true;
        p->Play();
    }
    pausedByGame.Pause();
    // With -1 Mix_Paused counts the paused channels: one here for the game's own pause, two once
    // the background holds the running sound as well.
    ASSERT_EQ(Mix_Paused(-1), 1);

    host.Rt().SetApplicationPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 2);
    pausedByGame.UnPause();  // asked for in the background: waits for the return
    EXPECT_EQ(Mix_Paused(-1), 2);
    // Paused again before the return, so the player's last wish is a pause and one channel has to
    // stay held afterwards.
    pausedByGame.Pause();

    host.Rt().SetApplicationPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_TRUE(pausedByGame.IsPaused());
    EXPECT_TRUE(running.IsPlaying());
    EXPECT_FALSE(running.IsPaused());
}

// Without the fixture this test neither opens the audio device itself nor skips where there is no
// driver.
TEST(AudioWithoutClips, NothingToPlayIsNotPlaying) {
    engine::HeadlessHost host;
    SoundPlayer& player = engine::GameObject::Create("Player").AddComponent<SoundPlayer>();
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    player.SetClip(AudioClip::Placeholder("missing"));
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    // With nothing playing these calls must have no effect; in particular Pause may not leave the
    // player reporting itself as paused.
    player.Pause();
    player.UnPause();
    player.Stop();
    EXPECT_FALSE(player.IsPaused());
}
