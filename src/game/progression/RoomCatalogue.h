#pragma once
// Loads the room layout and the catalogue of the game's room art from the assets.
#include <optional>

#include "game/progression/RoomLayout.h"
#include "game/progression/RoomsDB.h"

namespace engine {
class Resources;
}

namespace RoomCatalogue {

inline constexpr const char* LAYOUT_PATH = "art/rooms/layout.json";

// Logged and nothing when the layout is missing or broken.
std::optional<RoomLayout> LoadLayout(const engine::Resources& resources);
// The catalogue of the first art folder of the layout; empty when there is none.
RoomsDB LoadRoomsDB(const engine::Resources& resources);

}  // namespace RoomCatalogue
