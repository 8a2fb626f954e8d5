/*
 * Plays effects through a pool of players and music through one separate player. AddTo builds the
 * players and puts off track loading; Init applies the stored volumes, and Update starts tracks
 * once PostStartGame has been called. Volume setters cap the value, pass it to the players and
 * store it. Default and maximum volumes must be set before Init, which reads them.
 */
#include "services/audio/AudioManager.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "services/core/IGameLogger.h"

namespace services {

namespace {
// The smallest positive float: below it a volume counts as silent.
constexpr float EPSILON = std::numeric_limits<float>::denorm_min();
}  // namespace

AudioManager::~AudioManager() {
    // Only the registered manager clears the pointer, so destroying a second one leaves the first
    // reachable.
    if (_instance == this) _instance = nullptr;
}

AudioManager& AudioManager::AddTo(engine::GameObject& object, int poolSize) {
    auto& manager = object.AddComponent<AudioManager>();
    std::vector<engine::Ref<engine::SoundPlayer>> pool;
    for (int i = 0; i < poolSize; ++i) {
        auto& child = engine::GameObject::Create("AudioSource" + std::to_string(i), &object);
        pool.emplace_back(&child.AddComponent<engine::SoundPlayer>());
    }
    manager.SetAudioSources(std::move(pool));
    auto& music = engine::GameObject::Create("MusicSource", &object);
    manager.SetMusicSource(&music.AddComponent<engine::SoundPlayer>());
    // The mixer is opened once the first frame is on screen: the start does not wait for it.
    auto load = [ref = engine::Ref<AudioManager>(&manager)] {
        // The manager may be gone before the first frame is shown; the Ref then gives null and
        // nothing loads.
        if (AudioManager* loaded = ref.Get()) loaded->LoadMusicTracks();
    };
    engine::Runtime::AfterFirstFrame(std::move(load));
    return manager;
}

void AudioManager::LoadMusicTracks() {
    // Once every track is there, further calls cost nothing. With two of the three found, the next
    // call loads the whole list again, so no track is listed twice.
    if (_musicClips.size() == std::size(MUSIC_TRACKS)) return;
    std::vector<std::shared_ptr<engine::AudioClip>> tracks;
    if (engine::Runtime* runtime = engine::Runtime::Instance()) {
        for (const char* path : MUSIC_TRACKS)
            if (auto clip = runtime->Audio().LoadResource(path, engine::AudioClip::Kind::Streamed))
                tracks.push_back(std::move(clip));
    }
    // The one playing goes on; the new list is picked from when it ends.
    _musicClips = std::move(tracks);
}

void AudioManager::SetDefaultVolumes(float audioVolume, float musicVolume) {
    _defaultAudioVolume = audioVolume;
    _defaultMusicVolume = musicVolume;
}

void AudioManager::SetMaxVolumes(float audioVolume, float musicVolume) {
    _maxAudioVolume = audioVolume;
    _maxMusicVolume = musicVolume;
}

void AudioManager::Awake() {
    if (!_instance) _instance = this;
    // Takes one number from the game's generator as the seed; later track choices draw on
    // _trackRandom alone.
    if (engine::Runtime* runtime = engine::Runtime::Instance()) _trackRandom.Seed(runtime->Rng().Next());
}

void AudioManager::Init(IGameLogger* logger) {
    _logger = logger;
    _tag = ClassName();
    engine::Preferences* prefs = StoredPreferences();
    const float audio = prefs ? prefs->GetFloat(AUDIO_KEY, _defaultAudioVolume) : _defaultAudioVolume;
    // The cap also holds for stored values: 0.9 in the preferences with a maximum of 0.7 gives
    // 0.7. The capped value is not written back here.
    _audioVolume = std::min(audio, _maxAudioVolume);
    for (auto& source : _audioSources)
        if (source) source->SetVolume(_audioVolume);
    const float music = prefs ? prefs->GetFloat(MUSIC_KEY, _defaultMusicVolume) : _defaultMusicVolume;
    _musicVolume = std::min(music, _maxMusicVolume);
    if (_musicSource) _musicSource->SetVolume(_musicVolume);
}

void AudioManager::Update() {
    // Runs each frame and acts only when the music player is idle, so a track's end leads straight
    // to the next choice.
    if (!_isPostStartGameFinished || _musicClips.empty() || !_musicSource || _musicSource->IsPlaying()) return;
    // Any track, the last one included.
    const int index = _trackRandom.Range(0, static_cast<int>(_musicClips.size()));
    _musicSource->SetClip(_musicClips[static_cast<size_t>(index)]);
    _musicSource->Play();
}

void AudioManager::Play(const std::shared_ptr<engine::AudioClip>& audioClip) {
    if (!audioClip) return;
    engine::SoundPlayer* source = TakeAudioSource();
    if (!source) return;
    source->SetClip(audioClip);
    source->Play();
}

// Returns the current slot while it is idle, without moving the index. Otherwise it moves one slot
// on and stops whatever plays there: with four players and slot 3 busy, (3 + 1) % 4 picks slot 0.
// It does not search the pool for another idle player. The result is null when the pool is empty
// or the chosen player no longer exists.
engine::SoundPlayer* AudioManager::TakeAudioSource() {
    if (_audioSources.empty()) {
        LogError("No audio sources");
        return nullptr;
    }
    const int count = static_cast<int>(_audioSources.size());
    // The pool can be replaced by a smaller one, which would leave the index past its end.
    if (_audioSourceIndex < 0 || _audioSourceIndex >= count) _audioSourceIndex = 0;
    engine::SoundPlayer* current = _audioSources[static_cast<size_t>(_audioSourceIndex)].Get();
    if (current && !current->IsPlaying()) return current;
    // Every player busy in turn: the next slot is cut off.
    _audioSourceIndex = (_audioSourceIndex + 1) % count;
    engine::SoundPlayer* next = _audioSources[static_cast<size_t>(_audioSourceIndex)].Get();
    if (next && next->IsPlaying()) next->Stop();
    return next;
}

float AudioManager::GetAudioVolume() const {
    // The setters give all players the same volume, so the first one speaks for the pool.
    if (!_audioSources.empty() && _audioSources.front()) return _audioSources.front()->Volume();
    return _audioVolume;
}

void AudioManager::SetAudioVolume(float volume) {
    const float v = std::min(volume, _maxAudioVolume);
    _audioVolume = v;
    for (auto& source : _audioSources)
        if (source) source->SetVolume(v);
    if (engine::Preferences* prefs = StoredPreferences()) prefs->SetFloat(AUDIO_KEY, v);
}

float AudioManager::GetMusicVolume() const { return _musicSource ? _musicSource->Volume() : _musicVolume; }

void AudioManager::SetMusicVolume(float volume) {
    const float v = std::min(volume, _maxMusicVolume);
    _musicVolume = v;
    if (_musicSource) _musicSource->SetVolume(v);
    if (engine::Preferences* prefs = StoredPreferences()) prefs->SetFloat(MUSIC_KEY, v);
}

void AudioManager::MuteMusic() {
    const float volume = GetMusicVolume();
    // Already silent: returning here keeps the remembered volume. Muting at 0.6 remembers 0.6, and
    // a second mute does not overwrite it with 0.
    if (volume < EPSILON) return;
    _musicVolumeBeforeMute = volume;
    SetMusicVolume(0);
}

void AudioManager::UnMuteMusic() {
    // Without an earlier mute the remembered volume is 0, and there is nothing to restore.
    if (_musicVolumeBeforeMute < EPSILON) return;
    SetMusicVolume(_musicVolumeBeforeMute);
}

engine::Preferences* AudioManager::StoredPreferences() const {
    // Preferences set by UsePreferences come first. Null means there is no runtime either; callers
    // then use defaults or skip storing.
    if (_preferences) return _preferences;
    engine::Runtime* runtime = engine::Runtime::Instance();
    return runtime ? &runtime->Prefs() : nullptr;
}

void AudioManager::LogError(std::string_view message) {
    const std::string line = "[" + _tag + "]. " + std::string(message);
    // Before Init there is no game logger, so the message goes to the engine's log.
    if (_logger)
        _logger->LogError(this, line);
    else
        engine::Log::Error(line);
}

}  // namespace services
