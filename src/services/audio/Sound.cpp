/*
 * Finds the clip for an enumeration value and hands it to AudioManager for playing. AddTo fills
 * the two clip lists after the first frame; until then the lookups find no slot and the play calls
 * stay silent.
 */
#include "services/audio/Sound.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "services/audio/AudioManager.h"

namespace services {

Sound::~Sound() {
    // A newer Sound may have taken over the pointer; destroying the older one must not clear it.
    if (_instance == this) _instance = nullptr;
}

Sound& Sound::AddTo(engine::GameObject& object) {
    auto& sound = object.AddComponent<Sound>();
    // Opening sound costs the start more than the first frame's pictures: it waits until that frame is shown.
    auto load = [ref = engine::Ref<Sound>(&sound)] {
        // The component may be destroyed before the first frame is shown, so it is looked up again
        // here.
        Sound* loaded = ref.Get();
        if (!loaded) return;
        // Unloadable clips stay as empty slots, so every other clip keeps its enumeration value.
        for (const char* path : BUTTON_CLIPS) loaded->buttonClips.push_back(LoadEffect(path));
        for (const char* path : OTHER_CLIPS) loaded->otherClips.push_back(LoadEffect(path));
    };
    engine::Runtime::AfterFirstFrame(std::move(load));
    return sound;
}

std::shared_ptr<engine::AudioClip> Sound::LoadEffect(std::string_view resourcePath) {
    engine::Runtime* runtime = engine::Runtime::Instance();
    if (!runtime) return nullptr;
    return runtime->Audio().LoadResource(std::string(resourcePath), engine::AudioClip::Kind::Decoded);
}

void Sound::Awake() { _instance = this; }

// Returns null for an index outside the list. A slot that exists may itself hold a null clip,
// which AudioManager::Play ignores. Others::Replay has value 3 and so takes the fourth entry,
// "sounds/replay"; the path lists and the enumerations must keep the same order.
const std::shared_ptr<engine::AudioClip>* Sound::ClipAt(const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                                                        int index) {
    if (index < 0 || index >= static_cast<int>(clips.size())) return nullptr;
    return &clips[static_cast<size_t>(index)];
}

void Sound::PlayButton(Button type) {
    if (const auto* clip = ClipAt(buttonClips, static_cast<int>(type))) Play(*clip);
}

void Sound::Play(Others type) {
    if (const auto* clip = ClipAt(otherClips, static_cast<int>(type))) Play(*clip);
}

void Sound::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (AudioManager* manager = AudioManager::Instance()) manager->Play(clip);
}

void Sound::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip) { Play(clip); }

}  // namespace services
