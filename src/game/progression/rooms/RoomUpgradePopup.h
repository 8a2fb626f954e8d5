#pragma once
// The room upgrade dialog of the chosen world's room: the free room points and the six items.
#include "dialogs/SingleInstanceDialog.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class Button;
}  // namespace engine
class UpgradeRoomWidget;
class RoomVisual;

class RoomUpgradePopup : public SingleInstanceDialog<RoomUpgradePopup> {
public:
    engine::Ref<engine::Text> pointsText;
    engine::Ref<UpgradeRoomWidget> widget;
    engine::Ref<engine::Button> infoButton;
    // The room as it stands, redrawn after every upgrade.
    engine::Ref<RoomVisual> roomPreview;

    // The room-points explanation, in place of this dialog.
    // The upgrade event is static: a popup that goes with its runtime, never disabled, must leave it too.
    ~RoomUpgradePopup() override;

    void ShowCurrencyInfoPopup();
    int RoomIndex() const { return _roomIndex; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RedrawPreview();
    void OnItemUpgraded(int roomIndex, int itemIndex);

    int _roomIndex = 0;
};

// Information dialogs with no logic of their own.
class FirstOpenRoomPopup : public SingleInstanceDialog<FirstOpenRoomPopup> {};
class RoomCurrencyInfoPopup : public SingleInstanceDialog<RoomCurrencyInfoPopup> {};
