/*
 * Turns an item's level into the path of its picture. Most getters pass a member of RoomInfo to
 * Picture, which reads it from the entry InfoForLevel finds; floor and wall answer level 0
 * themselves from their defaults. GetItemSprite maps an item number onto these getters.
 */
#include "game/progression/RoomsDB.h"

#include <fmt/format.h>

#include "engine/Log.h"

const RoomInfo* RoomsDB::InfoForLevel(int level) const {
    // The empty test also protects back() below, which is undefined on an empty vector.
    if (level <= 0 || RoomInfos.empty()) return nullptr;
    const size_t index = static_cast<size_t>(level - 1);
    // Level 1 is entry 0. With three entries, level 5 gives index 4, which is logged and answered
    // with entry 2.
    if (index >= RoomInfos.size()) {
        engine::Log::Error(fmt::format("roomIndex: {0}. RoomInfosCount: {1}", index, RoomInfos.size()));
        return &RoomInfos.back();
    }
    return &RoomInfos[index];
}

// The member pointer picks the string, so the getters share one range check and one answer for a
// missing entry.
std::string RoomsDB::Picture(int level, std::string RoomInfo::*picture) const {
    const RoomInfo* info = InfoForLevel(level);
    return info ? info->*picture : std::string();
}

std::string RoomsDB::GetFloorSprite(int level) const {
    return level == 0 ? DefFloor : Picture(level, &RoomInfo::FloorSprite);
}
std::string RoomsDB::GetWallSprite(int level) const {
    return level == 0 ? DefWall : Picture(level, &RoomInfo::WallSprite);
}
std::string RoomsDB::GetFurnitureSprite(int level) const { return Picture(level, &RoomInfo::FurnitureSprite); }
std::string RoomsDB::GetRefrigeratorSprite(int level) const { return Picture(level, &RoomInfo::RefrigeratorSprite); }
std::string RoomsDB::GetChair1Sprite(int level) const { return Picture(level, &RoomInfo::Chair1Sprite); }
std::string RoomsDB::GetTableSprite(int level) const { return Picture(level, &RoomInfo::TableSprite); }
std::string RoomsDB::GetChair2Sprite(int level) const { return Picture(level, &RoomInfo::Chair2Sprite); }
std::string RoomsDB::GetCeilingSprite(int level) const { return Picture(level, &RoomInfo::CeilingSprite); }

// The second chair and the ceiling have no number here; they are reached only through their own
// getters.
std::string RoomsDB::GetItemSprite(int itemIndex, int level) const {
    switch (itemIndex) {
        case 0: return GetWallSprite(level);
        case 1: return GetFloorSprite(level);
        case 2: return GetRefrigeratorSprite(level);
        case 3: return GetFurnitureSprite(level);
        case 4: return GetTableSprite(level);
        case 5: return GetChair1Sprite(level);
        default: return {};
    }
}
