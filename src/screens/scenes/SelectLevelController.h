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
    void RefreshUpgradeButton();
    void RefreshToRoomExclPoint();
    void DrawRoom(const PlayerRoom& room);
    void PlayRoomAnimation(const char* name);
    void OnRoomItemUpgraded(int roomIndex, int itemIndex);
    engine::Routine UpgradeRoomSequence(int roomIndex);

    bool _roomShown = false;

    static inline engine::Ref<SelectLevelController> _instance;
};
