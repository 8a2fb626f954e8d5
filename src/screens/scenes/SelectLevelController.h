#pragma once
// The level selection of the chosen world: its title, the stage pager opened on the stage of the highest
// unlocked level, and, in the first world, the entry to the player's room with its upgrade sequence.
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/board/BaseController.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
class PlayerRoom;
class RoomVisual;
class SnapScrollRect;

class SelectLevelController : public BaseController {
public:
    static constexpr const char* ROOM_SCENE_SHOW_ANIMATION_NAME = "Show Room Screen";
    static constexpr const char* ROOM_SCENE_HIDE_ANIMATION_NAME = "Hide Room Screen";

    // Scene data.
    engine::Text* worldText = nullptr;
    SnapScrollRect* scroll = nullptr;
    void SetRoomRoot(engine::GameObject* value) { _roomRoot = value; }
    engine::GameObject* RoomRoot() const { return _roomRoot; }
    void SetRoomVisual(RoomVisual* value) { _roomVisual = value; }
    RoomVisual* RoomPicture() const { return _roomVisual; }
    void SetAllCanvasBlocker(engine::GameObject* value) { _allCanvasBlocker = value; }
    engine::GameObject* AllCanvasBlocker() const { return _allCanvasBlocker; }
    void SetShowUpgradePopupButton(engine::GameObject* value) { _showUpgradePopupButton = value; }
    engine::GameObject* ShowUpgradePopupButton() const { return _showUpgradePopupButton; }
    void SetToRoomButton(engine::GameObject* value) { _toRoomButton = value; }
    engine::GameObject* ToRoomButton() const { return _toRoomButton; }
    void SetToRoomButtonTutorialArrow(engine::GameObject* value) { _toRoomButtonTutorialArrow = value; }
    engine::GameObject* ToRoomButtonTutorialArrow() const { return _toRoomButtonTutorialArrow; }
    void SetShowRoomUpgradePopupTutorialArrow(engine::GameObject* value) { _showRoomUpgradePopupTutorialArrow = value; }
    engine::GameObject* ShowRoomUpgradePopupTutorialArrow() const { return _showRoomUpgradePopupTutorialArrow; }
    void SetUpgradeButtonExclPoint(engine::GameObject* value) { _upgradeButtonExclPoint = value; }
    engine::GameObject* UpgradeButtonExclPoint() const { return _upgradeButtonExclPoint; }
    void SetToRoomButtonExclPoint(engine::GameObject* value) { _toRoomButtonExclPoint = value; }
    engine::GameObject* ToRoomButtonExclPoint() const { return _toRoomButtonExclPoint; }
    void SetRoomScreenShowAnimation(engine::Animator* value) { _roomScreenShowAnimation = value; }
    engine::Animator* RoomScreenShowAnimation() const { return _roomScreenShowAnimation; }

    static SelectLevelController* Instance() { return _instance.Get(); }

    void ShowPlayerRoom();
    void HidePlayerRoom();
    bool IsPlayerRoomShown() const { return _roomShown; }
    void ShowUpgradeRoomPopup();
    // Called by the room upgrade dialog after an item was upgraded.
    static void PlayUpgradeRoomAnimation(int roomIndex, int itemIndex);
    // Free room points of the chosen world's room.
    int GetFreePoints() const;

    void Start() override;
    // The back key closes the room screen first; only with the room closed does it leave the scene.
    void Update() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::GameObject* _roomRoot = nullptr;
    RoomVisual* _roomVisual = nullptr;  // the room picture
    engine::GameObject* _allCanvasBlocker = nullptr;
    engine::GameObject* _showUpgradePopupButton = nullptr;
    engine::GameObject* _toRoomButton = nullptr;
    engine::GameObject* _toRoomButtonTutorialArrow = nullptr;
    engine::GameObject* _showRoomUpgradePopupTutorialArrow = nullptr;
    engine::GameObject* _upgradeButtonExclPoint = nullptr;
    engine::GameObject* _toRoomButtonExclPoint = nullptr;
    engine::Animator* _roomScreenShowAnimation = nullptr;

    void RefreshUpgradeButton();
    void RefreshToRoomExclPoint();
    void DrawRoom(const PlayerRoom& room);
    void PlayRoomAnimation(const char* name);
    void OnRoomItemUpgraded(int roomIndex, int itemIndex);
    engine::Routine UpgradeRoomSequence(int roomIndex);

    bool _roomShown = false;

    static inline engine::Ref<SelectLevelController> _instance;
};
