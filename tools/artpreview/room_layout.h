#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One picture slot of the room view, as read from rooms/layout.json.
struct RoomSlot {
    int Index = 0;
    std::string Name;
    int LevelItem = 0;  // which upgradable item's level picks this picture
    double X = 0, Y = 0, Width = 0, Height = 0;
};

struct RoomLayout {
    double ViewWidth = 0, ViewHeight = 0;
    std::vector<RoomSlot> Slots;  // by index
    std::vector<int> DrawOrder;
    std::vector<std::string> RoomFolders;
};

// Reads and validates the layout; problems are appended to errors and yield no layout.
std::optional<RoomLayout> LoadRoomLayout(const std::filesystem::path& path, std::vector<std::string>& errors);
