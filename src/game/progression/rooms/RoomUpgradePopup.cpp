/*
 * Fills the upgrade dialog for the room of the chosen world and keeps its preview in step with
 * upgrades. OnEnable sets the room index first, because the points text, the widget and the
 * preview all depend on it. From then until OnDisable the popup listens to the widget's static
 * event, and a matching event makes RedrawPreview read the room's levels afresh.
 */
#include "game/progression/rooms/RoomUpgradePopup.h"

#include "dialogs/ButtonSound.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "game/progression/GameManager.h"
#include "game/progression/GameState.h"
#include "game/progression/ServiceSlots.h"
#include "game/progression/rooms/RoomVisual.h"
#include "game/progression/rooms/UpgradeRoomWidget.h"
#include "rules/progression/NumberText.h"

RoomUpgradePopup::~RoomUpgradePopup() {
    UpgradeRoomWidget::ItemUpgradedEvent.Unsubscribe(this, &RoomUpgradePopup::OnItemUpgraded);
}

void RoomUpgradePopup::Awake() {
    Dialog::Awake();
    if (infoButton) infoButton->onClick.Subscribe(this, &RoomUpgradePopup::ShowCurrencyInfoPopup);
}

void RoomUpgradePopup::OnEnable() {
    // Worlds count from 1 and rooms from 0, so world 3 opens room 2.
    _roomIndex = GameState::chosenWorld - 1;
    GameManager* game = GameManager::Instance();
    if (pointsText && game) pointsText->SetText(progression::IntText(game->GetFreeRoomPoints(_roomIndex)));
    if (widget) widget->SetContent(_roomIndex);
    RedrawPreview();
    UpgradeRoomWidget::ItemUpgradedEvent.Subscribe(this, &RoomUpgradePopup::OnItemUpgraded);
}

void RoomUpgradePopup::OnDisable() {
    UpgradeRoomWidget::ItemUpgradedEvent.Unsubscribe(this, &RoomUpgradePopup::OnItemUpgraded);
}

// The event is shared by all widgets, so an upgrade in another room is ignored here.
void RoomUpgradePopup::OnItemUpgraded(int roomIndex, int /*itemIndex*/) {
    if (roomIndex == _roomIndex) RedrawPreview();
}

void RoomUpgradePopup::RedrawPreview() {
    GameManager* game = GameManager::Instance();
    RoomVisual* preview = roomPreview.Get();
    // The index is checked before GetRoom: a chosenWorld of 0 gives -1, and the preview then stays
    // as it was.
    if (!game || !preview || _roomIndex < 0 || _roomIndex >= PlayerRooms::ROOMS_COUNT) return;
    const PlayerRoom* room = game->Rooms().GetRoom(_roomIndex);
    if (!room) return;
    using progression::RoomItem;
    const auto level = [&](RoomItem item) { return room->GetLevelByIndex(static_cast<int>(item)); };
    preview->SetContent(level(RoomItem::Wall), level(RoomItem::Floor), level(RoomItem::Refrigerator),
                        level(RoomItem::Furniture), level(RoomItem::Table), level(RoomItem::Chairs));
}

void RoomUpgradePopup::ShowCurrencyInfoPopup() {
    ui::PlayDefaultButtonSound();
    ServiceSlots::ShowRoomCurrencyInfoDialog();
}
