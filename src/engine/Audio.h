#pragma once
// Sound output on SDL2_mixer. The runtime owns one AudioDevice (opened on first use, closed before SDL
// shuts down). Clips are decoded effects or streamed music; a SoundPlayer plays one clip at a time,
// effects on a mixer channel of their own, music on the mixer's single music stream.
// Without a sound card (or with the dummy driver failing) the device stays closed: nothing plays,
// players report that nothing is playing, and the game carries on.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class MixLimiter;
}
struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class SoundPlayer;

class AudioClip {
public:
    enum class Kind { Decoded, Streamed };

    // A clip without sound data, standing in where a file is missing (and in tests): a player given it
    // plays nothing.
    static std::shared_ptr<AudioClip> Placeholder(std::string name, Kind kind = Kind::Decoded);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    Kind GetKind() const { return _kind; }
    // Seconds; 0 when the decoder cannot tell.
    double Length() const;

private:
    friend class AudioDevice;
    friend class SoundPlayer;
    AudioClip(std::string name, Kind kind) : _name(std::move(name)), _kind(kind) {}

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };
    // An effect is decoded when first played (or asked for its length).
    bool Decode() const;

    std::string _name;
    Kind _kind;
    mutable std::string _path;  // of an effect not decoded yet
    mutable double _length = 0;
    mutable std::unique_ptr<Mix_Chunk, ChunkDeleter> _chunk;
    std::unique_ptr<_Mix_Music, MusicDeleter> _music;
};

class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the mixer once; a failure is logged once and not retried (no sound card stays no sound card).
    bool Open();
    bool IsOpen() const { return _open; }
    // Stops everything and closes the mixer.
    void Close();

    // Loads a sound file: decoded whole (effects) or streamed while it plays (music). Null, with a
    // line in the engine log, when the device is closed or the file cannot be read.
    std::shared_ptr<AudioClip> LoadClip(const std::string& filePath, AudioClip::Kind kind);
    // The same for a resource ("sounds/select"), trying the path as given, then ".ogg" and ".wav".
    std::shared_ptr<AudioClip> LoadResource(const std::string& resourcePath, AudioClip::Kind kind);

    // While the application is in the background every sound holds; players paused by the game stay
    // paused on return.
    void SetSuspended(bool suspended);
    bool Suspended() const { return _suspended; }
    int ChannelCount() const { return static_cast<int>(_channelOwners.size()); }

private:
    friend class SoundPlayer;
    static constexpr int INITIAL_CHANNELS = 16;
    static constexpr int MAX_CHANNELS = 64;

    // Starts a chunk on a free channel (adding channels when all are busy); -1 when none can play it.
    int StartChunk(const SoundPlayer* owner, Mix_Chunk* chunk, float volume, bool loop);
    bool StartMusic(const SoundPlayer* owner, _Mix_Music* music, float volume, bool loop);
    bool OwnsChannel(const SoundPlayer* owner, int channel) const;
    bool OwnsMusic(const SoundPlayer* owner) const { return _open && _musicOwner == owner; }
    void Forget(const SoundPlayer* owner);

    // Mixed in floating point, so overlapping effects add up past full scale without being cut off, and brought
    // under it by the limiter at the end of the mix.
    static void LimitMix(void* limiter, unsigned char* stream, int bytes);

    std::unique_ptr<MixLimiter> _limiter;
    bool _open = false;
    bool _openTried = false;
    bool _suspended = false;
    std::vector<const SoundPlayer*> _channelOwners;
    const SoundPlayer* _musicOwner = nullptr;
};

// Plays one clip at a time at its own volume. Methods are virtual so tests can stand in for the mixer.
class SoundPlayer : public Component {
public:
    ~SoundPlayer() override;

    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    bool loop = false;

    // 0 to 1 (clamped); applies at once to what is playing.
    virtual void SetVolume(float volume);
    virtual float Volume() const { return _volume; }

    // Plays the clip from its start, cutting off whatever this player was playing.
    virtual void Play();
    virtual void Stop();
    virtual void Pause();
    virtual void UnPause();
    // True from Play until the clip ends or is stopped; a paused clip is still playing.
    virtual bool IsPlaying() const;
    bool IsPaused() const { return _paused && IsPlaying(); }

    // Raised (on the main thread, in the frame after) when a clip stops without Stop(): it ended, or
    // another player took over the single music stream.
    Event<>& FinishedEvent() { return _finishedEvent; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioDevice;
    static AudioDevice* Device();
    bool DevicePlaying() const;

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioClip> _playing;  // kept alive while it plays, even if the clip is changed
    float _volume = 1.0f;
    int _channel = -1;
    bool _started = false;
    bool _paused = false;
    Event<> _finishedEvent;
};

}  // namespace engine
