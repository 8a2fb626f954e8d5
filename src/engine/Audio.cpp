/*
 * Plays effects on mixer channels and music on the mixer's single music stream. A SoundPlayer asks
 * the device to start its clip, and the device records that player as owner of the channel or the
 * music; later calls touch the mixer only while the ownership still holds, since a channel is
 * reused once its sound ends. Loading a clip or playing one opens the device on demand. Update
 * notices that a sound has ended by itself and raises the finished event.
 */
#include "engine/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/Log.h"
#include "engine/MixLimiter.h"
#include "engine/MixerLibrary.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"

namespace engine {
namespace {
// The mixer's functions, once the device has opened (everything below runs only then).
const MixerLibrary& Mix() {
    std::string unused;
    return *MixerLibrary::Get(unused);
}

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The mixer converts a chunk to the device's format on loading, so the device's own rate turns
// bytes into time: 352800 bytes of stereo float at 44100 Hz are 352800 / (44100 * 2 * 4) = 1
// second.
double ChunkSeconds(const Mix_Chunk* chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || Mix().QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) return 0;
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return static_cast<double>(chunk->alen) / (static_cast<double>(frequency) * channels * bytesPerSample);
}
}  // namespace

// The container signatures SDL_mixer decodes whole: Ogg, WAVE, AIFF, FLAC, MP3 (tagged or a frame), VOC.
static bool LooksLikeSound(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The longest signature tested has 19 characters. A file shorter than these 20 bytes is
    // refused.
    char head[20] = {};
    if (!in.read(head, sizeof head)) return false;
    const std::string_view h(head, sizeof head);
    // The last test is an MP3 frame's sync, eleven set bits: after 0xFF, a second byte 0xFB passes
    // because 0xFB & 0xE0 is 0xE0. The casts matter where char is signed.
    return h.starts_with("OggS") || h.starts_with("RIFF") || h.starts_with("FORM") || h.starts_with("fLaC") ||
           h.starts_with("ID3") || h.starts_with("Creative Voice File") ||
           (static_cast<unsigned char>(head[0]) == 0xFF && (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0);
}

bool AudioClip::Decode() const {
    // True for a clip decoded earlier; false for music, for a placeholder and after a failed load,
    // which has emptied the path.
    if (_chunk || _kind != Kind::Decoded || _path.empty()) return _chunk != nullptr;
    _chunk.reset(Mix().LoadWAV(_path.c_str()));
    if (!_chunk) {
        Log::Error("Cannot load sound " + _path + ": " + Mix_GetError());
        _path.clear();  // said once
        return false;
    }
    _length = ChunkSeconds(_chunk.get());
    return true;
}

double AudioClip::Length() const {
    // The length of an effect is known only after decoding, so the first call may read the file.
    Decode();
    return _length;
}

void AudioClip::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix().FreeChunk(chunk); }
void AudioClip::MusicDeleter::operator()(_Mix_Music* music) const { Mix().FreeMusic(music); }

// Has a name and a kind but nothing to play, so SoundPlayer::Play starts nothing with it.
std::shared_ptr<AudioClip> AudioClip::Placeholder(std::string name, Kind kind) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), kind));
}

AudioClip::~AudioClip() = default;

AudioDevice::AudioDevice() = default;
AudioDevice::~AudioDevice() { Close(); }

// Tries once and remembers the outcome: after a failure, or after Close, further calls return
// false without touching the audio system again.
bool AudioDevice::Open() {
    if (_open) return true;
    if (_openTried) return false;
    _openTried = true;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return false;
    }
    std::string why;
    if (!MixerLibrary::Get(why)) {
        Log::Warning("No sound: " + why);
        return false;
    }
    if ((Mix().Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("No Ogg Vorbis decoder: ") + Mix_GetError());
    // SDL's silent driver sleeps a whole buffer between mixes and closing waits for it to wake: a short
    // buffer there keeps the exit from waiting tens of milliseconds on a sound nobody hears.
    const char* driver = SDL_GetCurrentAudioDriver();
    // At 44100 frames a second, 1024 frames last about 23 ms and 128 about 3 ms.
    const int bufferFrames = driver && std::string_view(driver) == "dummy" ? 128 : 1024;
    if (Mix().OpenAudio(44100, AUDIO_F32SYS, 2, bufferFrames) != 0) {
        Log::Warning(std::string("No sound: ") + Mix_GetError());
        Mix().Quit();
        return false;
    }
    _open = true;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The limiter reads the mix as floats, so it is attached only if the device really opened in
    // that format, with the rate and channel count it reports.
    if (Mix().QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_F32SYS) {
        _limiter = std::make_unique<MixLimiter>(frequency, channels);
        Mix().SetPostMix(&AudioDevice::LimitMix, _limiter.get());
    } else {
        Log::Warning("Sound mixed without a limiter: the mixer did not take floating point samples");
    }
    // One owner slot per mixer channel, under the same index; null means no player.
    _channelOwners.assign(static_cast<size_t>(Mix().AllocateChannels(INITIAL_CHANNELS)), nullptr);
    return true;
}

void AudioDevice::Close() {
    if (!_open) return;
    Mix().HaltChannel(-1);
    Mix().HaltMusic();
    // The callback is removed and the audio closed before the limiter is freed, because the mixer
    // calls LimitMix with that pointer from the audio thread.
    Mix().SetPostMix(nullptr, nullptr);
    Mix().CloseAudio();
    _limiter.reset();
    Mix().Quit();
    _open = false;
    _channelOwners.clear();
    _musicOwner = nullptr;
}

std::shared_ptr<AudioClip> AudioDevice::LoadClip(const std::string& filePath, AudioClip::Kind kind) {
    if (!Open()) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip(std::filesystem::path(filePath).stem().string(), kind));
    if (kind == AudioClip::Kind::Decoded) {
        // Decoded on first use: a start does not wait for effects it may never play. The file must at
        // least look like sound now.
        if (!LooksLikeSound(filePath)) {
            Log::Error("Cannot load sound " + filePath + ": not a sound file");
            return nullptr;
        }
        clip->_path = filePath;
    } else {
        clip->_music.reset(Mix().LoadMUS(filePath.c_str()));
        if (!clip->_music) {
            Log::Error("Cannot load music " + filePath + ": " + Mix_GetError());
            return nullptr;
        }
        // The mixer gives a negative duration when it cannot tell; the clip then has length 0.
        clip->_length = std::max(0.0, Mix().MusicDuration(clip->_music.get()));
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioDevice::LoadResource(const std::string& resourcePath, AudioClip::Kind kind) {
    Runtime* runtime = Runtime::Instance();
    const auto base = runtime ? runtime->Assets().PathOf(resourcePath) : std::nullopt;
    if (!base) {
        Log::Error("No sound resource " + resourcePath);
        return nullptr;
    }
    bool coming = false;
    // The name is tried as given first: "tap" is looked for as "tap", "tap.ogg" and "tap.wav", and
    // the first existing file wins.
    for (const char* ext : {"", ".ogg", ".wav"}) {
        const std::string path = *base + ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return LoadClip(path, kind);
        coming = coming || platform::FileOnItsWay(path);
    }
    // A file the page still brings is asked for again when it arrives: no fault to report.
    if (!coming) Log::Error("No sound resource " + resourcePath);
    return nullptr;
}

void AudioDevice::LimitMix(void* limiter, unsigned char* stream, int bytes) {
    auto* mixLimiter = static_cast<MixLimiter*>(limiter);
    // A frame is one sample for each channel: 8192 bytes of stereo float are 8192 / (4 * 2) = 1024
    // frames.
    const size_t frames =
        static_cast<size_t>(std::max(0, bytes)) / (sizeof(float) * static_cast<size_t>(mixLimiter->Channels()));
    mixLimiter->Process(reinterpret_cast<float*>(stream), frames);
}

void AudioDevice::SetSuspended(bool suspended) {
    if (suspended == _suspended) return;
    _suspended = suspended;
    // The flag is stored even while the device is closed, since StartChunk and StartMusic read it
    // to hold back sounds started during a suspension.
    if (!_open) return;
    if (suspended) {
        Mix().Pause(-1);
        Mix().PauseMusic();
        return;
    }
    // Resumed one by one, so a sound its own player had paused stays paused.
    for (size_t i = 0; i < _channelOwners.size(); ++i) {
        const SoundPlayer* owner = _channelOwners[i];
        if (!(owner && owner->_paused)) Mix().Resume(static_cast<int>(i));
    }
    if (!(_musicOwner && _musicOwner->_paused)) Mix().ResumeMusic();
}

int AudioDevice::StartChunk(const SoundPlayer* owner, Mix_Chunk* chunk, float volume, bool loop) {
    if (!_open || !chunk) return -1;
    // Here -1 picks a free channel. An effect's loop count is its extra repeats, so 0 plays once,
    // while PlayMusic counts whole plays and takes 1 for the same.
    int channel = Mix().PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && ChannelCount() < MAX_CHANNELS) {
        // Every channel busy: a few more rather than a missing sound.
        _channelOwners.resize(static_cast<size_t>(Mix().AllocateChannels(std::min(MAX_CHANNELS, ChannelCount() + 8))),
                              nullptr);
        channel = Mix().PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || channel >= ChannelCount()) return -1;
    // A channel keeps the volume of its previous sound, so it is set on each start.
    Mix().Volume(channel, MixerVolume(volume));
    // Replaces the former owner, whose sound on this channel has ended; its OwnsChannel fails from
    // here on.
    _channelOwners[static_cast<size_t>(channel)] = owner;
    if (_suspended) Mix().Pause(channel);
    return channel;
}

bool AudioDevice::StartMusic(const SoundPlayer* owner, _Mix_Music* music, float volume, bool loop) {
    if (!_open || !music) return false;
    Mix().VolumeMusic(MixerVolume(volume));
    if (Mix().PlayMusic(music, loop ? -1 : 1) != 0) {
        Log::Error(std::string("Cannot play music: ") + Mix_GetError());
        return false;
    }
    _musicOwner = owner;
    if (_suspended) Mix().PauseMusic();
    return true;
}

bool AudioDevice::OwnsChannel(const SoundPlayer* owner, int channel) const {
    return _open && channel >= 0 && channel < ChannelCount() && _channelOwners[static_cast<size_t>(channel)] == owner;
}

// SetSuspended reads through these pointers, so a player must be taken out before it is gone.
void AudioDevice::Forget(const SoundPlayer* owner) {
    for (auto& o : _channelOwners)
        if (o == owner) o = nullptr;
    if (_musicOwner == owner) _musicOwner = nullptr;
}

SoundPlayer::~SoundPlayer() {
    if (AudioDevice* device = Device()) {
        // Stop needs the ownership to find its sound, so it comes before Forget.
        Stop();
        device->Forget(this);
    }
}

AudioDevice* SoundPlayer::Device() {
    Runtime* runtime = Runtime::Instance();
    return runtime ? &runtime->Audio() : nullptr;
}

bool SoundPlayer::DevicePlaying() const {
    AudioDevice* device = Device();
    if (!device || !_playing) return false;
    if (_playing->_music) return device->OwnsMusic(this) && Mix().PlayingMusic() != 0;
    // Both checks are needed: the channel may be playing another player's sound by now. The mixer
    // counts a paused channel as playing, so a pause does not look like an end.
    return device->OwnsChannel(this, _channel) && Mix().Playing(_channel) != 0;
}

void SoundPlayer::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (!DevicePlaying()) return;
    if (_playing->_music)
        Mix().VolumeMusic(MixerVolume(_volume));
    else
        Mix().Volume(_channel, MixerVolume(_volume));
}

void SoundPlayer::Play() {
    // Playing again restarts the sound from its beginning.
    Stop();
    AudioDevice* device = Device();
    if (!device || !_clip || !device->Open()) return;
    bool started = false;
    if (_clip->_music) {
        started = device->StartMusic(this, _clip->_music.get(), _volume, loop);
    } else {
        if (!_clip->Decode()) return;
        _channel = device->StartChunk(this, _clip->_chunk.get(), _volume, loop);
        started = _channel >= 0;
    }
    if (!started) return;
    // Holds the clip while it sounds, even if _clip is replaced meanwhile.
    _playing = _clip;
    _started = true;
}

void SoundPlayer::Stop() {
    if (DevicePlaying()) {
        if (_playing->_music)
            Mix().HaltMusic();
        else
            Mix().HaltChannel(_channel);
    }
    // Reset only after halting, which needs _playing and _channel. With _started false, Update
    // raises no finished event for a sound stopped on request.
    _playing.reset();
    _channel = -1;
    _started = false;
    _paused = false;
}

void SoundPlayer::Pause() {
    if (!DevicePlaying()) return;
    _paused = true;
    if (_playing->_music)
        Mix().PauseMusic();
    else
        Mix().Pause(_channel);
}

void SoundPlayer::UnPause() {
    if (!_paused) return;
    _paused = false;
    AudioDevice* device = Device();
    // In the background everything holds until the application returns.
    if (!DevicePlaying() || (device && device->Suspended())) return;
    if (_playing->_music)
        Mix().ResumeMusic();
    else
        Mix().Resume(_channel);
}

bool SoundPlayer::IsPlaying() const { return _started && DevicePlaying(); }

void SoundPlayer::Update() {
    if (_started && !DevicePlaying()) {
        // The state is cleared before the event, so a listener may call Play at once without its
        // new sound being wiped.
        _started = false;
        _paused = false;
        _playing.reset();
        _channel = -1;
        _finishedEvent.Invoke();
    }
}

void SoundPlayer::OnDisable() { Stop(); }

void SoundPlayer::OnDestroy() { Stop(); }

}  // namespace engine
