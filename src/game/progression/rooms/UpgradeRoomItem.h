#pragma once
// One item of the room upgrade dialog: its level icons and its buy button.
#include <array>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "rules/progression/RoomRules.h"

namespace engine {
class GameObject;
class Image;
class Button;
class CanvasGroup;
}  // namespace engine

class UpgradeRoomItem : public engine::Component {
public:
    engine::SpritePtr emptyLevelSprite;
    engine::SpritePtr fullLevelSprite;
    float lockUpgradeAlpha = 0.5f;
    std::array<engine::Ref<engine::Image>, progression::ROOM_LEVEL_LIMIT> levelIcons;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::CanvasGroup> buttonGroup;
    // The item as it looks now; before its first upgrade, a faint look at its first level.
    engine::Ref<engine::Image> picture;
    float previewAlpha = 0.35f;
    // In the button's place once the item has reached the highest level.
    engine::Ref<engine::GameObject> maxedMark;

    // The button shows while the item is below the cap, dimmed (still clickable) without a free point;
    // icon k shows while the cap reaches k, full once the item has reached it.
    void SetContent(int32_t currentLevel, int32_t maxLevel, bool canUpgrade, bool isButtonVisible,
                    std::function<void()> onClickAction);

    // An empty path hides the picture.
    void SetPicture(const std::string& spritePath, bool isPreview);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnBuyClicked();
    std::function<void()> _onClickAction;
};
