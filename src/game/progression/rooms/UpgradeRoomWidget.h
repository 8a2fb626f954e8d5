#pragma once
// The six items of one room in the upgrade dialog. A click on an item's button spends one room point on it,
// or, without a free point, plays the not-enough-points animation and spends nothing.
#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "rules/progression/RoomRules.h"

namespace engine {
class GameObject;
}
class UpgradeRoomItem;
class PlayerRoom;

class UpgradeRoomWidget : public engine::Component {
public:
    static constexpr double NOT_ENOUGH_POINTS_TIME = 1.2;
    // An item went up a level (room index, item index): the level-selection screen redraws the room.
    static inline engine::Event<int, int> ItemUpgradedEvent;

    std::array<engine::Ref<UpgradeRoomItem>, progression::ROOM_ITEMS_COUNT> items;
    engine::Ref<engine::GameObject> notEnoughPoints;

    void SetContent(int worldIndex);
    void Upgrade(int itemIndex);
    int WorldIndex() const { return _worldIndex; }
    int32_t MaxLevel() const { return _maxLevel; }
    int NotEnoughPointsCount() const { return _notEnoughPointsCount; }

private:
    PlayerRoom* Room() const;
    void RefreshAllItems();
    void RefreshItem(int itemIndex, int32_t maxLevel, bool hasFreePoint);
    void PlayNotEnoughPoints();
    static engine::Routine HideAfter(engine::Ref<engine::GameObject> object, double seconds);

    int _worldIndex = -1;
    int32_t _maxLevel = 1;
    int _notEnoughPointsCount = 0;
};
