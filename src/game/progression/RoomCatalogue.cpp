/*
 * Reads the layout file through the resources, parses it, and builds the room catalogue from its
 * first folder by probing which pictures exist. Failures end in an empty result, not an exception
 * from the parser.
 */
#include "game/progression/RoomCatalogue.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace RoomCatalogue {

std::optional<RoomLayout> LoadLayout(const engine::Resources& resources) {
    const std::optional<std::string> text = resources.ReadText(LAYOUT_PATH);
    if (!text) {
        engine::Log::Error(std::string("Room layout not found: ") + LAYOUT_PATH);
        return std::nullopt;
    }
    std::optional<RoomLayout> layout = ParseRoomLayout(*text);
    if (!layout) engine::Log::Error(std::string("Room layout is malformed: ") + LAYOUT_PATH);
    return layout;
}

RoomsDB LoadRoomsDB(const engine::Resources& resources) {
    const std::optional<RoomLayout> layout = LoadLayout(resources);
    // The emptiness test must come before front(), which is undefined on an empty list.
    if (!layout || layout->Folders.empty()) return {};
    return BuildRoomsDB(*layout, layout->Folders.front(),
                        [&](const std::string& path) { return resources.ReadText(path).has_value(); });
}

}  // namespace RoomCatalogue
