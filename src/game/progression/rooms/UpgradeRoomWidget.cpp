/*
 * Connects the item rows of the upgrade dialog to the player's room. SetContent picks the room and
 * fills every row, giving each one an action that calls Upgrade with its index. Upgrade then
 * either raises the item, refreshes its row and announces it, or shows the label for missing
 * points.
 */
#include "game/progression/rooms/UpgradeRoomWidget.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/progression/GameManager.h"
#include "game/progression/ServiceSlots.h"
#include "game/progression/rooms/UpgradeRoomItem.h"
#include "rules/progression/NumberText.h"

// The room is looked up on each call instead of being kept. The result is null without a game or
// with an index out of range, such as the initial -1.
PlayerRoom* UpgradeRoomWidget::Room() const {
    GameManager* game = GameManager::Instance();
    if (!game || _worldIndex < 0 || _worldIndex >= PlayerRooms::ROOMS_COUNT) return nullptr;
    return game->Rooms().GetRoom(_worldIndex);
}

void UpgradeRoomWidget::SetContent(int worldIndex) {
    _worldIndex = worldIndex;
    // A wrong index stays stored, but Room() then returns null, so a later Upgrade does nothing.
    if (!Room()) {
        engine::Log::Error(fmt::format("Wrong room index: {0}", worldIndex));
        return;
    }
    RefreshAllItems();
}

void UpgradeRoomWidget::RefreshAllItems() {
    PlayerRoom* room = Room();
    GameManager* game = GameManager::Instance();
    if (!room || !game) return;
    _maxLevel = room->GetMaxLevel();
    const bool hasFreePoint = game->HasFreeRoomPoints(_worldIndex);
    for (int i = 0; i < progression::ROOM_ITEMS_COUNT; ++i) RefreshItem(i, _maxLevel, hasFreePoint);
}

// The index is not checked here; RefreshAllItems and Upgrade both pass only values within the item
// count.
void UpgradeRoomWidget::RefreshItem(int itemIndex, int32_t maxLevel, bool hasFreePoint) {
    PlayerRoom* room = Room();
    UpgradeRoomItem* item = items[static_cast<size_t>(itemIndex)].Get();
    if (!room || !item) return;
    const int32_t current = room->GetLevelByIndex(itemIndex);
    item->SetContent(current, maxLevel, hasFreePoint, current < maxLevel, [this, itemIndex] { Upgrade(itemIndex); });
    if (GameManager* game = GameManager::Instance()) {
        const ::RoomsDB& catalogue = game->RoomsDB();
        std::string sprite = catalogue.GetItemSprite(itemIndex, current);
        const bool isPreview = sprite.empty();
        // An item with no sprite at its current level shows its level 1 sprite as a preview. If
        // that is empty too, SetPicture hides the picture.
        if (isPreview) sprite = catalogue.GetItemSprite(itemIndex, 1);
        item->SetPicture(sprite, isPreview);
    }
}

void UpgradeRoomWidget::Upgrade(int itemIndex) {
    GameManager* game = GameManager::Instance();
    PlayerRoom* room = Room();
    if (!game || !room || itemIndex < 0 || itemIndex >= progression::ROOM_ITEMS_COUNT) return;
    // Free points are asked for at the click, not taken from the last refresh, because a dimmed
    // button still sends clicks here.
    if (!game->HasFreeRoomPoints(_worldIndex)) {
        PlayNotEnoughPoints();
        return;
    }
    const int32_t level = room->UpgradeItem(itemIndex);
    // The cap stays the one the dialog was filled with until the dialog is filled again.
    RefreshItem(itemIndex, _maxLevel, game->HasFreeRoomPoints(_worldIndex));
    // Raising item 0 of room 2 to level 3 logs "2_0_3".
    ServiceSlots::LogAnalyticsEvent("Important", "RoomUpgrade",
                                    fmt::format("{0}_{1}_{2}", _worldIndex, itemIndex, level));
    // Sent last, so listeners that read the room find the new level.
    ItemUpgradedEvent.Invoke(_worldIndex, itemIndex);
}

void UpgradeRoomWidget::PlayNotEnoughPoints() {
    ++_notEnoughPointsCount;
    engine::GameObject* label = notEnoughPoints.Get();
    auto* runtime = engine::Runtime::Instance();
    if (!label || !runtime) return;
    label->SetActive(true);
    runtime->Tweens().Cancel(*label);
    label->localScale = {0.8f, 0.8f, 1};
    runtime->Tweens().Scale(*label, {1, 1, 1}, 0.25f).SetEase(engine::Ease::OutBack);
    // Stops the hide started by an earlier click. After clicks at 0 s and 1.0 s the label goes at
    // 2.2 s; the first timer would have hidden it at 1.2 s.
    StopAllRoutines();
    StartRoutine(HideAfter(notEnoughPoints, NOT_ENOUGH_POINTS_TIME));
}

// The reference is a by-value parameter, so it lives in the routine, and it is tested after the
// wait because the object may be gone by then.
engine::Routine UpgradeRoomWidget::HideAfter(engine::Ref<engine::GameObject> object, double seconds) {
    co_await engine::Wait(seconds);
    if (object) object->SetActive(false);
}
