/*
 * Shows the room that belongs to the chosen world. Awake wires the info button, and OnEnable picks
 * the room and refreshes the points and the widget.
 */
#include "progression/rooms/RoomUpgradePopup.h"

#include "board/GameState.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "progression/GameManager.h"
#include "progression/ServiceSlots.h"
#include "progression/rooms/UpgradeRoomWidget.h"
#include "progression/rules/NumberText.h"
#include "ui/ButtonSound.h"

void RoomUpgradePopup::Awake() {
    Dialog::Awake();
    if (infoButton) infoButton->onClick.Subscribe(this, &RoomUpgradePopup::ShowCurrencyInfoPopup);
}

void RoomUpgradePopup::OnEnable() {
    // World 1 gives room index 0; the points and the widget below both use this index, so it is
    // set first.
    _roomIndex = GameState::chosenWorld - 1;
    GameManager* game = GameManager::Instance();
    if (pointsText && game) pointsText->SetText(progression::IntText(game->GetFreeRoomPoints(_roomIndex)));
    if (widget) widget->SetContent(_roomIndex);
}

void RoomUpgradePopup::ShowCurrencyInfoPopup() {
    ui::PlayDefaultButtonSound();
    ServiceSlots::ShowRoomCurrencyInfoDialog();
}
