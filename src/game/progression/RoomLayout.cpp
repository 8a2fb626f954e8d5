/*
 * Parses the room layout and derives the catalogue of room pictures from it. The parser turns JSON
 * into places, a draw order and art folders, or gives nothing at all if the data is malformed. The
 * builder then combines a folder, each place's index and a rising level into file names, asking
 * the caller's exists function which are present, so it does no file access itself.
 */
#include "game/progression/RoomLayout.h"

#include <nlohmann/json.hpp>

#include "rules/progression/NumberText.h"

namespace {
constexpr const char* ROOMS_ART = "art/rooms/";

// Which catalogue field each named picture fills.
std::string* FieldOf(RoomInfo& info, std::string_view name) {
    if (name == "wall") return &info.WallSprite;
    if (name == "floor") return &info.FloorSprite;
    if (name == "refrigerator") return &info.RefrigeratorSprite;
    if (name == "furniture") return &info.FurnitureSprite;
    if (name == "table") return &info.TableSprite;
    if (name == "chair1") return &info.Chair1Sprite;
    if (name == "chair2") return &info.Chair2Sprite;
    if (name == "ceiling") return &info.CeilingSprite;
    return nullptr;
}
}  // namespace

const RoomPicturePlace* RoomLayout::Find(std::string_view name) const {
    // The returned pointer refers into Places and is valid only while that list is neither changed
    // nor destroyed.
    for (const RoomPicturePlace& place : Places)
        if (place.Name == name) return &place;
    return nullptr;
}

std::optional<RoomLayout> ParseRoomLayout(std::string_view json) {
    // With exceptions turned off here, a syntax error gives a discarded value, which then fails
    // the is_object test.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    try {
        RoomLayout layout;
        // The view and its two sizes are optional; what is absent keeps the defaults of
        // RoomLayout.
        if (auto view = root.find("view"); view != root.end()) {
            layout.ViewWidth = view->value("width", layout.ViewWidth);
            layout.ViewHeight = view->value("height", layout.ViewHeight);
        }
        for (const auto& index : root.value("draw_order", nlohmann::json::array()))
            layout.DrawOrder.push_back(index.get<int>());
        // Unlike the draw order and rooms, items is required: at() throws when it or a field of an
        // item is missing, and the catch below turns that into an empty result.
        for (const auto& item : root.at("items")) {
            RoomPicturePlace place;
            place.Index = item.at("index").get<int>();
            place.Name = item.at("name").get<std::string>();
            place.LevelItem = item.at("level_item").get<int>();
            place.X = item.at("x").get<float>();
            place.Y = item.at("y").get<float>();
            place.Width = item.at("width").get<float>();
            place.Height = item.at("height").get<float>();
            layout.Places.push_back(std::move(place));
        }
        for (const auto& room : root.value("rooms", nlohmann::json::array()))
            layout.Folders.push_back(room.at("folder").get<std::string>());
        return layout;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

RoomsDB BuildRoomsDB(const RoomLayout& layout, const std::string& folder,
                     const std::function<bool(const std::string&)>& exists) {
    const std::string base = ROOMS_ART + folder + "/";
    RoomsDB db;
    db.DefFloor = base + "default_floor.svg";
    db.DefWall = base + "default_wall.svg";
    // A missing default picture is stored as an empty path, so the path never names a file that
    // exists() denied.
    if (!exists(db.DefFloor)) db.DefFloor.clear();
    if (!exists(db.DefWall)) db.DefWall.clear();
    // Levels are tried from 1 until one lacks a picture. If levels 1 to 3 are complete and 4 is
    // not, the catalogue gets three entries, with level 1 at position 0, and level 5 is not looked
    // at.
    for (int level = 1;; ++level) {
        RoomInfo info;
        // A layout without places must start as incomplete; with nothing to check, the loop would
        // otherwise never end.
        bool complete = !layout.Places.empty();
        for (const RoomPicturePlace& place : layout.Places) {
            std::string* field = FieldOf(info, place.Name);
            if (!field) continue;
            *field =
                base + "item_" + progression::IntText(place.Index) + "_level_" + progression::IntText(level) + ".svg";
            // After the first missing picture exists() is no longer called for this level, and the
            // partly filled info is dropped.
            complete = complete && exists(*field);
        }
        if (!complete) break;
        db.RoomInfos.push_back(std::move(info));
    }
    return db;
}
