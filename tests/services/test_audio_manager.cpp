// AudioManager: volumes capped and stored, mute and unmute, the effects pool, music after start-up.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/FakeSoundPlayer.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Preferences.h"
#include "services/TestLogger.h"
#include "services/audio/AudioManager.h"

using namespace services;

using engine::AudioClip;

namespace {
// Holds the host, whose preferences the manager reads and writes, and plain pointers to the fake
// players so that tests can look at what was played. The objects belong to the engine, so pool and
// music are valid only while those objects live.
class AudioManagerTest : public testing::Test {
protected:
    // A manager with a pool of fake players and a fake music player.
    AudioManager& Build(int poolSize, int trackCount = 3) {
        auto& root = engine::GameObject::Create("Audio");
        auto& manager = root.AddComponent<AudioManager>();
        std::vector<engine::Ref<engine::SoundPlayer>> sources;
        for (int i = 0; i < poolSize; ++i) {
            auto& p = engine::GameObject::Create("Source", &root).AddComponent<FakeSoundPlayer>();
            pool.push_back(&p);
            sources.emplace_back(&p);
        }
        manager.SetAudioSources(std::move(sources));
        music = &engine::GameObject::Create("Music", &root).AddComponent<FakeSoundPlayer>();
        manager.SetMusicSource(music);
        for (int i = 0; i < trackCount; ++i)
            tracks.push_back(AudioClip::Placeholder("track" + std::to_string(i), AudioClip::Kind::Streamed));
        manager.SetMusicClips(tracks);
        return manager;
    }
    engine::Preferences& Prefs() { return host.Rt().Prefs(); }

    engine::HeadlessHost host;
    TestLogger logger;
    std::vector<FakeSoundPlayer*> pool;
    FakeSoundPlayer* music = nullptr;
    std::vector<std::shared_ptr<AudioClip>> tracks;
};
}  // namespace

TEST_F(AudioManagerTest, FirstStartUsesTheDefaultVolumes) {
    auto& manager = Build(3);
    manager.Init(&logger);
    for (auto* p : pool) EXPECT_FLOAT_EQ(p->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(manager.GetAudioVolume(), 0.5f);
    EXPECT_FLOAT_EQ(manager.GetMusicVolume(), 1.0f);
    // The defaults come from the manager and not from storage. If reading wrote them back, a
    // default would look like a choice made by the player.
    EXPECT_FALSE(Prefs().HasKey(AudioManager::AUDIO_KEY)) << "reading must not store";
}

TEST_F(AudioManagerTest, StoredVolumesAreReadAndCapped) {
    struct Case {
        float storedAudio, storedMusic, maxAudio, maxMusic, audio, music;
    };
    // The second row guards a stored 0, which must be read as silence and not as a missing value
    // that falls back to 0.5. In the third, 0.9 is cut to the maxima: 0.6 for effects and 0.7 for
    // music.
    const Case cases[] = {
        {0.8f, 0.3f, 1, 1, 0.8f, 0.3f},
        {0.0f, 0.0f, 1, 1, 0.0f, 0.0f},
        {0.9f, 0.9f, 0.6f, 0.7f, 0.6f, 0.7f},
    };
    for (const auto& c : cases) {
        // Each round builds another manager while the earlier ones still exist, so the list is
        // emptied to check this round's players alone.
        pool.clear();
        auto& manager = Build(2);
        // The preferences and the maxima are set before Init, which is the step that reads and
        // caps them.
        Prefs().SetFloat(AudioManager::AUDIO_KEY, c.storedAudio);
        Prefs().SetFloat(AudioManager::MUSIC_KEY, c.storedMusic);
        manager.SetMaxVolumes(c.maxAudio, c.maxMusic);
        manager.Init(&logger);
        for (auto* p : pool) EXPECT_FLOAT_EQ(p->Volume(), c.audio);
        EXPECT_FLOAT_EQ(manager.GetMusicVolume(), c.music);
    }
}

TEST_F(AudioManagerTest, SettingAVolumeCapsAppliesAndStoresIt) {
    auto& manager = Build(3);
    manager.Init(&logger);

    // A request of 2 is cut to 1 before it is applied and stored. The fallback of -1 in the reads
    // below cannot be a real volume, so a key that was never written would show up as a failure.
    manager.SetMusicVolume(2);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(AudioManager::MUSIC_KEY, -1), 1.0f);

    manager.SetAudioVolume(0.3f);
    for (auto* p : pool) EXPECT_FLOAT_EQ(p->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(AudioManager::AUDIO_KEY, -1), 0.3f);

    // With lower maxima a request of 1 ends as 0.7 and 0.4. The capped numbers are also the ones
    // stored, so the original request is not kept.
    manager.SetMaxVolumes(0.7f, 0.4f);
    manager.SetAudioVolume(1);
    manager.SetMusicVolume(1);
    EXPECT_FLOAT_EQ(manager.GetAudioVolume(), 0.7f);
    EXPECT_FLOAT_EQ(manager.GetMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(AudioManager::AUDIO_KEY, -1), 0.7f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(AudioManager::MUSIC_KEY, -1), 0.4f);

    // The stored volume survives into the next run.
    ASSERT_TRUE(Prefs().Save());
    // A second Preferences object is opened on the same file, so the value has to come from disk
    // and not from the host's memory.
    auto reopened = engine::Preferences::Open(host.DataDir() + "/prefs.db");
    ASSERT_NE(reopened, nullptr);
    EXPECT_FLOAT_EQ(reopened->GetFloat(AudioManager::AUDIO_KEY, -1), 0.7f);
}

TEST_F(AudioManagerTest, MuteRemembersTheVolumeAndUnmuteRestoresIt) {
    auto& manager = Build(1);
    manager.Init(&logger);

    // Unmuting without an earlier mute must leave the volume at its default of 1, not set it to an
    // empty remembered value.
    manager.UnMuteMusic();  // nothing remembered yet
    EXPECT_FLOAT_EQ(manager.GetMusicVolume(), 1.0f);

    manager.SetMusicVolume(0.6f);
    manager.MuteMusic();
    EXPECT_FLOAT_EQ(manager.GetMusicVolume(), 0.0f);
    // Muting also stores the 0, so the preference follows the audible volume. Unmuting later
    // writes 0.6 back.
    EXPECT_FLOAT_EQ(Prefs().GetFloat(AudioManager::MUSIC_KEY, -1), 0.0f);

    // Muting again at 0 must not overwrite the remembered 0.6 with silence.
    manager.MuteMusic();
    manager.UnMuteMusic();
    EXPECT_FLOAT_EQ(manager.GetMusicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(AudioManager::MUSIC_KEY, -1), 0.6f);
}

TEST_F(AudioManagerTest, PoolUsesAFreePlayerAndCutsOffTheNextSlotWhenAllAreBusy) {
    auto& manager = Build(3);
    manager.Init(&logger);
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (int i = 0; i < 5; ++i) clips.push_back(AudioClip::Placeholder("fx" + std::to_string(i)));

    manager.Play(clips[0]);
    EXPECT_EQ(manager.AudioSourceIndex(), 0) << "a free current slot is used where it is";
    manager.Play(clips[1]);
    manager.Play(clips[2]);
    EXPECT_EQ(manager.AudioSourceIndex(), 2);
    // An assertion is used because the next line reads played[0], which must exist. One clip per
    // player also shows that no busy player was used twice.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(pool[i]->played.size(), 1u);
    EXPECT_EQ(pool[1]->played[0], clips[1]);

    // Four at once with three players: the fourth cuts off the player after the current slot.
    manager.Play(clips[3]);
    // The index was 2, and the slot after it wraps round: (2 + 1) % 3 = 0. That player is stopped
    // once and then given the new clip, while slot 1 plays on.
    EXPECT_EQ(manager.AudioSourceIndex(), 0);
    EXPECT_EQ(pool[0]->stops, 1);
    EXPECT_EQ(pool[0]->played.back(), clips[3]);
    EXPECT_EQ(pool[1]->stops, 0);

    // The current slot finished: it is used again, the index stays.
    pool[0]->Finish();
    manager.Play(clips[4]);
    EXPECT_EQ(manager.AudioSourceIndex(), 0);
    EXPECT_EQ(pool[0]->played.back(), clips[4]);
    EXPECT_EQ(pool[0]->stops, 1);
}

TEST_F(AudioManagerTest, WithoutPlayersAnEffectIsLoggedAndAnAbsentClipIsIgnored) {
    auto& manager = Build(0);
    manager.Init(&logger);
    // An absent clip is dismissed before the pool is looked at, so even with no players it leaves
    // no log line. A real clip then does produce one.
    manager.Play(nullptr);
    EXPECT_TRUE(logger.lines.empty());
    manager.Play(AudioClip::Placeholder("fx"));
    EXPECT_TRUE(logger.Has("[AudioManager]. No audio sources", true));

    pool.clear();
    auto& withPool = Build(2);
    withPool.Init(&logger);
    withPool.Play(nullptr);
    EXPECT_TRUE(pool[0]->played.empty());
    EXPECT_TRUE(pool[1]->played.empty());
}

TEST_F(AudioManagerTest, MusicStartsOnlyAfterStartUpAndPicksTheNextTrackWhenOneEnds) {
    auto& manager = Build(1);
    manager.Init(&logger);
    host.Step(10);
    EXPECT_TRUE(music->played.empty()) << "no music before the end of start-up";

    // The end of start-up is what allows music. The ten steps before it, with tracks and a source
    // already set, start nothing.
    manager.PostStartGame();
    host.Step(1);
    ASSERT_EQ(music->played.size(), 1u);
    EXPECT_TRUE(music->playing);
    host.Step(10);
    EXPECT_EQ(music->played.size(), 1u) << "a playing track is left alone";

    // Many track ends: every track comes up, about equally often, and a track may follow itself.
    std::map<const AudioClip*, int> counts;
    int repeats = 0;
    for (int i = 0; i < 600; ++i) {
        music->Finish();
        host.Step(1);
        ASSERT_TRUE(music->playing);
        const auto& now = music->played.back();
        // The entry before the last exists because one track was already playing when the loop
        // began.
        const auto& before = music->played[music->played.size() - 2];
        repeats += now == before ? 1 : 0;
        ++counts[now.get()];
    }
    // With all three tracks present as keys, the lookups below cannot insert new zero entries. The
    // keys are plain pointers, kept valid by the tracks member.
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& t : tracks) {
        // 600 picks among three tracks average 200 each, with a standard deviation of about 11.5.
        // The limits lie 60 away, more than five deviations, so a chance failure is very unlikely.
        EXPECT_GT(counts[t.get()], 140) << t->Name();
        EXPECT_LT(counts[t.get()], 260) << t->Name();
    }
    // An independent pick repeats the previous track one time in three, about 200 times in 600. A
    // rule against repeats would give 0, and a stuck track would give 600.
    EXPECT_GT(repeats, 100);
    EXPECT_LT(repeats, 300);
}

TEST_F(AudioManagerTest, NoTracksNoMusic) {
    // The music player exists but its track list is empty, so picking a track must cope with
    // having nothing to choose from.
    auto& manager = Build(1, 0);
    manager.Init(&logger);
    manager.PostStartGame();
    host.Step(5);
    EXPECT_TRUE(music->played.empty());
}

TEST_F(AudioManagerTest, AdVideosLeaveMusicAndEffectsAsTheyAre) {
    auto& manager = Build(2);
    manager.Init(&logger);
    manager.PostStartGame();
    host.Step(1);
    manager.SetMusicVolume(0.8f);
    ASSERT_TRUE(music->playing);

    EXPECT_FALSE(manager.NeedMuteAtVideoAd());
    manager.OnAdVideoStarted();
    host.Step(3);
    EXPECT_TRUE(music->playing);
    EXPECT_EQ(music->stops, 0);
    EXPECT_FLOAT_EQ(manager.GetMusicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(manager.GetAudioVolume(), 0.5f);
    manager.OnAdVideoEnded();
    host.Step(3);
    // Still one entry after the video has ended: the track was neither stopped nor started again,
    // which checking IsPlaying alone would not reveal.
    EXPECT_EQ(music->played.size(), 1u);
    EXPECT_FLOAT_EQ(manager.GetMusicVolume(), 0.8f);
}

TEST_F(AudioManagerTest, TheFirstManagerCreatedIsTheInstance) {
    auto& first = Build(1);
    auto& second = engine::GameObject::Create("Other").AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(), &first);
    EXPECT_NE(AudioManager::Instance(), &second);
    // The destruction is seen after the next step. The second manager is still alive then, but
    // does not take over, so Instance is null until another one is made.
    engine::GameObject::Destroy(&first.gameObject());
    host.Step(1);
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}
