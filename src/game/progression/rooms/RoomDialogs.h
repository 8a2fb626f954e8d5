#pragma once
// The room dialogs, as templates for a scene's dialog controller. Each builder makes one dialog under
// its root canvas (layout units) and returns its dialog component.
namespace engine {
class GameObject;
}
class RoomUpgradePopup;
class FirstOpenRoomPopup;
class RoomCurrencyInfoPopup;

RoomUpgradePopup* BuildRoomUpgradePopup(engine::GameObject& root);
FirstOpenRoomPopup* BuildFirstOpenRoomPopup(engine::GameObject& root);
RoomCurrencyInfoPopup* BuildRoomCurrencyInfoPopup(engine::GameObject& root);
