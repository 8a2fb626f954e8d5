// Sound: effects asked for by enumeration reach AudioManager with the right clip; the shipped set-up
// loads and plays through the real mixer (the silent dummy driver in headless runs).
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/FakeSoundPlayer.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "services/TestLogger.h"
#include "services/audio/AudioManager.h"
#include "services/audio/Sound.h"

using namespace services;

using engine::AudioClip;

namespace {
// Uses a pool of one fake player, so whatever Sound asks for can be read from a single place.
// Sound sits on its own object, apart from the manager's, which lets a test destroy the manager
// and keep Sound. The position of a clip in otherClips corresponds to the numeric value of the
// effect.
class SoundTest : public testing::Test {
protected:
    void SetUp() override {
        auto& root = engine::GameObject::Create("Audio");
        manager = &root.AddComponent<AudioManager>();
        player = &engine::GameObject::Create("Source", &root).AddComponent<FakeSoundPlayer>();
        manager->SetAudioSources({player});
        manager->Init(&logger);
        sound = &engine::GameObject::Create("Sound").AddComponent<Sound>();
        for (int i = 0; i < 5; ++i) sound->otherClips.push_back(AudioClip::Placeholder("other" + std::to_string(i)));
        sound->buttonClips.push_back(AudioClip::Placeholder("button"));
    }
    // The clip the pool played last, or null.
    std::shared_ptr<AudioClip> LastPlayed() {
        auto last = player->played.empty() ? nullptr : player->played.back();
        player->Finish();
        return last;
    }

    engine::HeadlessHost host;
    TestLogger logger;
    AudioManager* manager = nullptr;
    FakeSoundPlayer* player = nullptr;
    Sound* sound = nullptr;
};
}  // namespace

TEST_F(SoundTest, EachEffectValuePlaysItsOwnClip) {
    const Sound::Others values[] = {Sound::Others::Select, Sound::Others::OnBoard, Sound::Others::OnBottom,
                                    Sound::Others::Replay, Sound::Others::Complete};
    for (auto v : values) {
        sound->Play(v);
        EXPECT_EQ(LastPlayed(), sound->otherClips[static_cast<size_t>(v)]) << static_cast<int>(v);
    }
    sound->PlayButton(Sound::Button::Default);
    EXPECT_EQ(LastPlayed(), sound->buttonClips[0]);

    // This clip is in neither list, so it shows that a clip handed over directly is played as it
    // is, by Play and by PlayOneShot alike.
    const auto extra = AudioClip::Placeholder("reward");
    sound->Play(extra);
    EXPECT_EQ(LastPlayed(), extra);
    sound->PlayOneShot(extra);
    EXPECT_EQ(LastPlayed(), extra);
}

TEST_F(SoundTest, AValueOutsideTheConfiguredClipsOrAnEmptySlotPlaysNothing) {
    // Two clips remain, at positions 0 and 1, so the value of Replay now lies past the end. The
    // next call tries the other side with -1, which would become a huge position if it were cast
    // to size_t unchecked.
    sound->otherClips.resize(2);
    sound->Play(Sound::Others::Replay);
    sound->Play(static_cast<Sound::Others>(-1));
    // Here the position is valid but the slot holds null. The value 3 that follows is past the
    // single button slot. Neither case is logged as an error.
    sound->buttonClips.assign(1, nullptr);
    sound->PlayButton(Sound::Button::Default);
    sound->PlayButton(static_cast<Sound::Button>(3));
    EXPECT_TRUE(player->played.empty());
    EXPECT_TRUE(logger.lines.empty());
}

TEST_F(SoundTest, WithoutAnAudioManagerNothingPlays) {
    engine::GameObject::Destroy(&manager->gameObject());
    // The step lets the destruction take effect, and the assertion confirms that the instance is
    // gone before Sound is used without it.
    host.Step(1);
    ASSERT_EQ(AudioManager::Instance(), nullptr);
    sound->Play(Sound::Others::Select);  // must not crash
    SUCCEED();
}

// The opposite of AudioManager, where the first one created stays the instance. When the newer
// Sound is destroyed the older one does not return, although it still exists.
TEST_F(SoundTest, TheMostRecentSoundIsTheInstance) {
    EXPECT_EQ(Sound::Instance(), sound);
    auto& newer = engine::GameObject::Create("Sound2").AddComponent<Sound>();
    EXPECT_EQ(Sound::Instance(), &newer);
    engine::GameObject::Destroy(&newer.gameObject());
    host.Step(1);
    EXPECT_EQ(Sound::Instance(), nullptr);
}

// The start does not wait for sound: the mixer opens, and the clips load, once the first frame is on screen.
TEST(SoundShipped, OpensTheMixerOnlyOnceTheFirstFrameIsOnScreen) {
    engine::HeadlessHost host;
    auto& root = engine::GameObject::Create("Audio");
    AudioManager::AddTo(root);
    Sound& sound = Sound::AddTo(root);
    EXPECT_FALSE(host.Rt().Audio().IsOpen());
    EXPECT_TRUE(sound.otherClips.empty());
    // One step gives the first frame, after which the mixer may open and the five clips load. On a
    // machine where no driver opens, the test is skipped, not failed.
    host.Step(1);
    if (!host.Rt().Audio().IsOpen()) GTEST_SKIP() << "no audio driver, not even the dummy one";
    EXPECT_EQ(sound.otherClips.size(), 5u);
}

TEST(SoundShipped, LoadsTheGameClipsAndPlaysMusicAndEffectsThroughTheMixer) {
    engine::HeadlessHost host;
    // Opens the mixer directly, before the audio objects are added, so the test can be skipped
    // early if there is no driver.
    if (!host.Rt().Audio().Open()) GTEST_SKIP() << "no audio driver, not even the dummy one";
    TestLogger logger;
    auto& root = engine::GameObject::Create("Audio");
    AudioManager& manager = AudioManager::AddTo(root);
    Sound& sound = Sound::AddTo(root);
    host.Step(1);

    ASSERT_EQ(sound.buttonClips.size(), 1u);
    ASSERT_EQ(sound.otherClips.size(), 5u);
    for (const auto& c : sound.otherClips) ASSERT_NE(c, nullptr);
    // A path without an extension is resolved within the assets. The same sound reached through
    // ".." gives null, so a path cannot climb out of that folder.
    EXPECT_NE(Sound::LoadEffect("sounds/reward"), nullptr);
    EXPECT_EQ(Sound::LoadEffect("../sounds/reward"), nullptr) << "resource paths stay inside the assets";
    // Checking the decoded length, 1.5 with a tolerance of 0.05, shows that the clip holds real
    // audio and that the slot for Complete has the expected file.
    EXPECT_NEAR(sound.otherClips[static_cast<size_t>(Sound::Others::Complete)]->Length(), 1.5, 0.05);

    manager.Init(&logger);
    ASSERT_NE(manager.MusicSource(), nullptr);
    EXPECT_FALSE(manager.MusicSource()->IsPlaying());
    manager.PostStartGame();
    host.Step(1);
    EXPECT_TRUE(manager.MusicSource()->IsPlaying());
    EXPECT_GT(manager.MusicSource()->Clip()->Length(), 59.0);

    sound.Play(Sound::Others::Complete);
    ASSERT_FALSE(manager.AudioSources().empty());
    EXPECT_TRUE(manager.AudioSources()[0]->IsPlaying());
    // A fresh host has no stored volume, so the effect plays at the default of 0.5. The clip takes
    // slot 0 because the pool starts there and it is free.
    EXPECT_FLOAT_EQ(manager.AudioSources()[0]->Volume(), 0.5f);
    EXPECT_TRUE(logger.lines.empty());
}
