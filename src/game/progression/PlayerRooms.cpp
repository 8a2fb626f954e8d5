/*
 * Holds a fixed set of rooms, checks the index for callers, and saves each room under its own key.
 * The rooms exist from the start, so loading only fills them in.
 */
#include "game/progression/PlayerRooms.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "rules/progression/NumberText.h"
#include "services/saving/DictionaryExtensions.h"

using namespace services;

namespace {
// Room 0 is "r0". Saving and loading both build the key here, so they cannot drift apart.
std::string RoomKey(int roomIndex) { return "r" + progression::IntText(roomIndex); }
}  // namespace

const PlayerRoom* PlayerRooms::GetRoom(int roomIndex) const {
    if (roomIndex < 0 || roomIndex >= ROOMS_COUNT) {
        engine::Log::Error(fmt::format("Wrong room index: {0}", roomIndex));
        return nullptr;
    }
    return &_rooms[static_cast<size_t>(roomIndex)];
}

PlayerRoom* PlayerRooms::GetRoom(int roomIndex) {
    // Shares the range check and the log with the const version. Casting const away is allowed
    // because this object is itself not const.
    return const_cast<PlayerRoom*>(static_cast<const PlayerRooms*>(this)->GetRoom(roomIndex));
}

// A wrong index is logged by GetRoom and counts as 0 points.
int32_t PlayerRooms::GetRoomUsedPoints(int roomIndex) const {
    const PlayerRoom* room = GetRoom(roomIndex);
    return room ? room->GetRoomUsedPoints() : 0;
}

SaveDictionary PlayerRooms::SaveToDictionary() const {
    SaveDictionary data = SaveDictionary::object();
    for (int i = 0; i < ROOMS_COUNT; ++i)
        DictionaryExtensions::SetDictionary(data, RoomKey(i), _rooms[size_t(i)].SaveToDictionary());
    return data;
}

void PlayerRooms::LoadFromDictionary(const SaveDictionary* data) {
    if (!data) return;
    for (int i = 0; i < ROOMS_COUNT; ++i) {
        // A room that is present but has no "level" array is emptied, while one missing altogether
        // keeps its levels.
        if (const SaveDictionary* room = DictionaryExtensions::GetDictionary(data, RoomKey(i)))
            _rooms[size_t(i)].LoadFromDictionary(*room);
    }
}
