/*
 * Shows one upgradable item and passes clicks on its buy button to the action given in SetContent.
 * SetContent sets the button, the maxed mark and the level icons from the levels, while SetPicture
 * handles the picture separately.
 */
#include "game/progression/rooms/UpgradeRoomItem.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"

void UpgradeRoomItem::Awake() {
    if (buyButton) buyButton->onClick.Subscribe(this, &UpgradeRoomItem::OnBuyClicked);
}

void UpgradeRoomItem::OnDestroy() {
    if (buyButton) buyButton->onClick.Unsubscribe(this, &UpgradeRoomItem::OnBuyClicked);
}

void UpgradeRoomItem::OnBuyClicked() {
    // A click before the first SetContent finds no action and does nothing.
    if (_onClickAction) _onClickAction();
}

void UpgradeRoomItem::SetContent(int32_t currentLevel, int32_t maxLevel, bool canUpgrade, bool isButtonVisible,
                                 std::function<void()> onClickAction) {
    _onClickAction = std::move(onClickAction);
    const progression::RoomItemView view = progression::RoomItemViewFor(currentLevel, maxLevel, canUpgrade);
    if (buyButton) buyButton->gameObject().SetActive(isButtonVisible);
    // The mark follows the fixed limit, not maxLevel: an item at a cap below that limit shows
    // neither mark nor button.
    if (maxedMark) maxedMark->SetActive(currentLevel >= progression::ROOM_LEVEL_LIMIT);
    if (buttonGroup) buttonGroup->alpha = view.ButtonOpaque ? 1.0f : lockUpgradeAlpha;
    for (size_t k = 0; k < levelIcons.size(); ++k) {
        engine::Image* icon = levelIcons[k].Get();
        if (!icon) continue;
        icon->gameObject().SetActive(view.Icons[k].Visible);
        icon->sprite = view.Icons[k].Full ? fullLevelSprite : emptyLevelSprite;
    }
}

void UpgradeRoomItem::SetPicture(const std::string& spritePath, bool isPreview) {
    engine::Image* image = picture.Get();
    if (!image) return;
    image->gameObject().SetActive(!spritePath.empty());
    if (spritePath.empty()) return;
    image->sprite = engine::SpriteLibrary::Instance().Get(spritePath);
    // Alpha is written both ways, so a picture that was a faint preview turns solid after the
    // first upgrade.
    image->color.a = isPreview ? previewAlpha : 1.0f;
}
