#pragma once
// The game's catalogue of effect clips, asked for by enumeration value: buttons, the board and the
// popups say which effect, this picks the clip, and AudioManager plays it.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace services {

class Sound : public engine::Component {
public:
    enum class Button { Default = 0 };
    enum class Others { Select = 0, OnBoard = 1, OnBottom = 2, Replay = 3, Complete = 4 };

    // Resource paths of the shipped clips, in enumeration order.
    static constexpr const char* BUTTON_CLIPS[] = {"sounds/button"};
    static constexpr const char* OTHER_CLIPS[] = {"sounds/select", "sounds/on_board", "sounds/on_bottom",
                                                  "sounds/replay", "sounds/complete"};

    ~Sound() override;
    // The most recently created Sound.
    static Sound* Instance() { return _instance; }

    // Adds a Sound; the shipped clips are loaded once the first frame is on screen.
    static Sound& AddTo(engine::GameObject& object);
    // Loads any effect of the assets ("sounds/reward"); null when it cannot be loaded.
    static std::shared_ptr<engine::AudioClip> LoadEffect(std::string_view resourcePath);

    // Clips by enumeration value (scene data).
    std::vector<std::shared_ptr<engine::AudioClip>> buttonClips;
    std::vector<std::shared_ptr<engine::AudioClip>> otherClips;

    void PlayButton(Button type);
    void Play(Others type);
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip);

    void Awake() override;

private:
    static const std::shared_ptr<engine::AudioClip>* ClipAt(
        const std::vector<std::shared_ptr<engine::AudioClip>>& clips, int index);

    static inline Sound* _instance = nullptr;
};

}  // namespace services
