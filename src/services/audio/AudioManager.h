#pragma once
// Background music (an endless random run of tracks, from the end of start-up) and sound effects
// through a small pool of players, with the two volumes capped and kept in stored preferences.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Preferences;
}  // namespace engine

namespace services {

class IGameLogger;

class AudioManager : public engine::Component {
public:
    static constexpr const char* AUDIO_KEY = "audio_volume";
    static constexpr const char* MUSIC_KEY = "music_volume";
    // The shipped set-up: effect players in the pool and the music tracks (resource paths).
    static constexpr int DEFAULT_POOL_SIZE = 4;
    static constexpr const char* MUSIC_TRACKS[] = {"sounds/music_meadow", "sounds/music_lagoon",
                                                   "sounds/music_starlit"};

    ~AudioManager() override;
    // The first AudioManager created.
    static AudioManager* Instance() { return _instance; }

    // Builds the shipped configuration on an object: a pool of effect players and a music player as
    // children, and the music tracks loaded from the assets once the first frame is on screen.
    static AudioManager& AddTo(engine::GameObject& object, int poolSize = DEFAULT_POOL_SIZE);

    // Configuration (scene data).
    void SetAudioSources(std::vector<engine::Ref<engine::SoundPlayer>> sources) { _audioSources = std::move(sources); }
    void SetMusicSource(engine::Ref<engine::SoundPlayer> source) { _musicSource = std::move(source); }
    // The tracks found among the game's files; asked again when files arrive after the start (a browser brings
    // the music later), until all are there.
    void LoadMusicTracks();
    void SetMusicClips(std::vector<std::shared_ptr<engine::AudioClip>> clips) { _musicClips = std::move(clips); }
    size_t MusicTrackCount() const { return _musicClips.size(); }
    void SetDefaultVolumes(float audioVolume, float musicVolume);
    void SetMaxVolumes(float audioVolume, float musicVolume);
    // Stored preferences to use instead of the runtime's (tools and tests).
    void UsePreferences(engine::Preferences* preferences) { _preferences = preferences; }

    virtual void Init(IGameLogger* logger);
    void PostStartGame() { _isPostStartGameFinished = true; }
    bool IsPostStartGameFinished() const { return _isPostStartGameFinished; }

    // Plays an effect on a pool player; an absent clip does nothing.
    void Play(const std::shared_ptr<engine::AudioClip>& audioClip);

    float GetAudioVolume() const;
    void SetAudioVolume(float volume);
    float GetMusicVolume() const;
    void SetMusicVolume(float volume);
    void MuteMusic();
    void UnMuteMusic();

    // Music and effects keep their volumes while an ad video plays.
    void OnAdVideoStarted() {}
    void OnAdVideoEnded() {}
    bool NeedMuteAtVideoAd() const { return false; }

    int AudioSourceIndex() const { return _audioSourceIndex; }
    const std::vector<engine::Ref<engine::SoundPlayer>>& AudioSources() const { return _audioSources; }
    engine::SoundPlayer* MusicSource() const { return _musicSource.Get(); }

    void Awake() override;
    void Update() override;

private:
    engine::SoundPlayer* TakeAudioSource();
    engine::Preferences* StoredPreferences() const;
    void LogError(std::string_view message);

    static inline AudioManager* _instance = nullptr;

    float _defaultAudioVolume = 0.5f;
    float _defaultMusicVolume = 1.0f;
    float _maxAudioVolume = 1.0f;
    float _maxMusicVolume = 1.0f;
    std::vector<engine::Ref<engine::SoundPlayer>> _audioSources;
    int _audioSourceIndex = 0;
    engine::Ref<engine::SoundPlayer> _musicSource;
    std::vector<std::shared_ptr<engine::AudioClip>> _musicClips;
    IGameLogger* _logger = nullptr;
    std::string _tag = "AudioManager";
    bool _isPostStartGameFinished = false;
    float _musicVolumeBeforeMute = 0;
    // The volumes when no player exists to hold them.
    float _audioVolume = 0.5f;
    float _musicVolume = 1.0f;
    // Track choice draws from its own stream: music ends on the sound card's clock, and must not
    // shift the random numbers the rest of the game sees.
    engine::Random _trackRandom;
    engine::Preferences* _preferences = nullptr;
};

}  // namespace services
