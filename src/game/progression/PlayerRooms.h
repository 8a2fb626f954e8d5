#pragma once
// The player rooms, one per world (room index = world − 1). One PlayerRooms exists, owned by
// the game manager.
#include <array>
#include <cstdint>

#include "game/progression/PlayerRoom.h"
#include "rules/GameShape.h"
#include "rules/save/Dictionary.h"

class PlayerRooms {
public:
    static constexpr int ROOMS_COUNT = GameShape::WORLDS_COUNT;  // one room per world

    // Null, after "Wrong room index: {0}", for an index outside 0 to 3.
    PlayerRoom* GetRoom(int roomIndex);
    const PlayerRoom* GetRoom(int roomIndex) const;
    int32_t GetRoomUsedPoints(int roomIndex) const;

    // "r0".."r3", each always written, so the dictionary is never empty.
    SaveDictionary SaveToDictionary() const;
    // A missing room dictionary keeps that room as it is.
    void LoadFromDictionary(const SaveDictionary* data);

private:
    std::array<PlayerRoom, ROOMS_COUNT> _rooms;
};
