#pragma once
// The room art's layout file (art/rooms/layout.json): where each of the eight pictures of a room sits
// in the room view, in which order they draw, and which art folders exist. Pure: no engine header.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/RoomsDB.h"

struct RoomPicturePlace {
    int Index = 0;       // picture number in the art files: item_<Index>_level_<k>.svg
    std::string Name;    // wall, floor, refrigerator, furniture, table, chair1, chair2, ceiling
    int LevelItem = 0;   // the upgradable item whose level picks the picture
    float X = 0, Y = 0;  // top-left corner, y down, in view units
    float Width = 0, Height = 0;
};

struct RoomLayout {
    float ViewWidth = 720;
    float ViewHeight = 720;
    std::vector<int> DrawOrder;  // picture indices, first drawn first
    std::vector<RoomPicturePlace> Places;
    std::vector<std::string> Folders;  // one art set per folder

    const RoomPicturePlace* Find(std::string_view name) const;
};

// Nothing when the text is no layout (malformed, or a picture without its name or place).
std::optional<RoomLayout> ParseRoomLayout(std::string_view json);

// The catalogue of one art folder, with pictures as resource paths "art/rooms/<folder>/...".
// Levels run from 1 while `exists` finds every picture of that level.
RoomsDB BuildRoomsDB(const RoomLayout& layout, const std::string& folder,
                     const std::function<bool(const std::string&)>& exists);
