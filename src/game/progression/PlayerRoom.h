#pragma once
// One player room: the level of each of its six items. The list grows as items are upgraded; an
// item past its end is level 0.
#include <cstdint>
#include <vector>

#include "rules/progression/RoomRules.h"
#include "rules/save/Dictionary.h"
#include "services/core/SecureValue.h"

class PlayerRoom {
public:
    static constexpr int32_t LEVEL_LIMIT = progression::ROOM_LEVEL_LIMIT;
    static constexpr int MAX_ITEMS_COUNT = progression::ROOM_ITEMS_COUNT;

    int32_t GetLevelByIndex(int itemIndex) const;
    void SetLevelByIndex(int itemIndex, int32_t level);
    // Checks neither points nor limits; the upgrade dialog does.
    int32_t UpgradeItem(int itemIndex);
    int32_t GetRoomUsedPoints() const;
    int32_t GetMaxLevel() const;
    std::vector<int32_t> Levels() const;

    // {"level": [item levels]}, written even when empty.
    SaveDictionary SaveToDictionary() const;
    // Rebuilds the list from "level"; a missing array gives an empty list.
    void LoadFromDictionary(const SaveDictionary& data);

private:
    std::vector<services::SecureInt> _levels;
};
