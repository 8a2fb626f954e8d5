#pragma once
// Room arithmetic: the upgrade cap of a room, the points it has used, the points a world has earned,
// and what one item row of the upgrade dialog shows. Pure rules: no engine header.
#include <array>
#include <cstdint>
#include <span>

namespace progression {

inline constexpr int32_t ROOM_LEVEL_LIMIT = 5;  // highest item level
inline constexpr int ROOM_ITEMS_COUNT = 6;      // wall, floor, refrigerator, furniture, table, chairs
inline constexpr int LEVELS_TO_1_ROOM_POINT = 2;

enum class RoomItem : int { Wall = 0, Floor = 1, Refrigerator = 2, Furniture = 3, Table = 4, Chairs = 5 };

// Level of an item; an index past the end of the list is level 0.
int32_t ItemLevel(std::span<const int32_t> levels, int itemIndex);

// Items rise in tiers: all six must reach a level before any may go one higher; never above 5.
int32_t RoomMaxLevel(std::span<const int32_t> levels);

// Each level cost one point.
int32_t RoomUsedPoints(std::span<const int32_t> levels);

// One point for every two levels of the world finished for the first time.
int32_t RoomPointsEarned(int32_t unlockedLevelNumber);
int32_t RoomPointsFree(int32_t earned, int32_t used);

// One item of the upgrade dialog.
struct RoomItemView {
    bool ButtonVisible = false;
    bool ButtonOpaque = false;  // dimmed (still clickable) without a free point
    struct Icon {
        bool Visible = false;
        bool Full = false;
    };
    std::array<Icon, ROOM_LEVEL_LIMIT> Icons{};  // level icons 1..5
};
RoomItemView RoomItemViewFor(int32_t currentLevel, int32_t maxLevel, bool hasFreePoint);

}  // namespace progression
