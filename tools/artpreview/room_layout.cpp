/*
 * Turns the layout JSON into a RoomLayout in two stages. Reading stops at the first missing key or
 * wrong type; the checks on values then run to the end, so several bad items are reported
 * together. A layout that is returned has each slot at the position of its index, inside the view
 * and with a positive size, and its draw order holds only valid slot positions. ComposeRoom and
 * the art check lean on this.
 */
#include "room_layout.h"

#include "svg_files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

std::optional<RoomLayout> LoadRoomLayout(const std::filesystem::path& path, std::vector<std::string>& errors) {
    // Records the message and returns nullopt, so a caller can report and leave in one statement.
    const auto fail = [&](const std::string& message) {
        errors.push_back(path.generic_string() + ": " + message);
        return std::nullopt;
    };
    // The last argument turns exceptions off: bad text gives a discarded value. An unreadable file
    // arrives as empty text and ends the same way.
    const auto json = nlohmann::json::parse(ReadTextFile(path), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");

    RoomLayout layout;
    // at() and get() throw on a missing key or a wrong type, and the single handler below turns
    // that into one message.
    try {
        layout.ViewWidth = json.at("view").at("width").get<double>();
        layout.ViewHeight = json.at("view").at("height").get<double>();
        for (const auto& item : json.at("items")) {
            RoomSlot slot;
            slot.Index = item.at("index").get<int>();
            slot.Name = item.at("name").get<std::string>();
            slot.LevelItem = item.at("level_item").get<int>();
            slot.X = item.at("x").get<double>();
            slot.Y = item.at("y").get<double>();
            slot.Width = item.at("width").get<double>();
            slot.Height = item.at("height").get<double>();
            layout.Slots.push_back(slot);
        }
        layout.DrawOrder = json.at("draw_order").get<std::vector<int>>();
        for (const auto& room : json.at("rooms")) layout.RoomFolders.push_back(room.at("folder").get<std::string>());
    } catch (const nlohmann::json::exception& error) {
        return fail(error.what());
    }

    bool valid = true;
    for (std::size_t i = 0; i < layout.Slots.size(); ++i) {
        const auto& slot = layout.Slots[i];
        if (slot.Index != static_cast<int>(i)) {
            errors.push_back(path.generic_string() + ": item " + std::to_string(i) + " has index " +
                             std::to_string(slot.Index));
            valid = false;
        }
        // Touching the edge is allowed: x 60 with width 40 fits a view 100 wide.
        if (slot.Width <= 0 || slot.Height <= 0 || slot.X < 0 || slot.Y < 0 || slot.X + slot.Width > layout.ViewWidth ||
            slot.Y + slot.Height > layout.ViewHeight) {
            errors.push_back(path.generic_string() + ": item " + slot.Name + " lies outside the room view");
            valid = false;
        }
    }
    // Sorts a copy, so the real drawing order is kept. Sorted entries must equal their positions:
    // 2,0,1 becomes 0,1,2 and passes, while 0,0,2 fails at position 1.
    auto order = layout.DrawOrder;
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order.size() != layout.Slots.size() || order[i] != static_cast<int>(i)) {
            errors.push_back(path.generic_string() + ": draw_order must name every item once");
            valid = false;
            break;
        }
    }
    if (!valid) return std::nullopt;
    return layout;
}
