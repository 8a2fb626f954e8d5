#pragma once
// The chest button of the menu screens: locked until player level 1, then the number of chests,
// the key progress towards the next one and a pulse while a chest can be opened.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/progression/GameManager.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Button;
}  // namespace engine

class ChestBottomView : public engine::Component {
public:
    // Scene references.
    engine::Ref<engine::GameObject> lockedContent;
    engine::Ref<engine::GameObject> unlockedContent;
    engine::Ref<engine::Text> unlockLevelText;
    engine::Ref<engine::GameObject> chestsCountRoot;
    engine::Ref<engine::Text> chestsCountText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::GameObject> chestIcon;  // breathes when a chest can be opened
    engine::Ref<engine::Button> button;
    GameManager::SparksTemplate sparksTemplate;

    // The whole button under a parent in layout units.
    static ChestBottomView& Create(engine::GameObject& parent, engine::Vec3 position);

    void Refresh();
    void RefreshWithSparks();
    // The chest button: opens a chest when there is one; the click sound plays in every case.
    void OpenChest();
    bool IsPulsing() const { return _pulsing; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPulsing(bool pulsing);
    bool _pulsing = false;
};
