#pragma once

#include "room_layout.h"
#include "sdl_handles.h"

#include <array>
#include <filesystem>

constexpr int ROOM_ITEM_COUNT = 6;

// The room view as the game shows it: each slot's picture for the level of its item
// (wall and floor fall back to their defaults at level 0, other items are hidden).
SurfacePtr ComposeRoom(const std::filesystem::path& roomFolder, const RoomLayout& layout,
                       const std::array<int, ROOM_ITEM_COUNT>& levels, int size);
