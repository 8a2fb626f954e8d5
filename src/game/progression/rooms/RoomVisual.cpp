/*
 * Builds a room out of up to eight image nodes and gives them sprites that match the item levels.
 * Create reads the layout once and makes a node for each picture it knows; SetContent stores the
 * six levels, and Redraw turns them into sprite paths. The images array ties the two halves
 * together: a picture's slot there is its Picture value, and a slot the layout did not fill stays
 * empty and is skipped.
 */
#include "game/progression/rooms/RoomVisual.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "game/progression/GameManager.h"
#include "game/progression/RoomCatalogue.h"
#include "rules/progression/RoomRules.h"

namespace {
// Returns the Picture value for a layout name, or -1 for a name that is not drawn. NAMES has to
// keep the order of the Picture enum, since the position found is used as the slot in images.
int PictureOf(const std::string& name) {
    static const char* const NAMES[RoomVisual::PICTURE_COUNT] = {"floor",  "wall",  "furniture", "refrigerator",
                                                                 "chair1", "table", "chair2",    "ceiling"};
    for (int i = 0; i < RoomVisual::PICTURE_COUNT; ++i)
        if (name == NAMES[i]) return i;
    return -1;
}
}  // namespace

RoomVisual& RoomVisual::Create(engine::GameObject& parent, float side, engine::Vec3 position) {
    engine::Runtime::BuildBatch batch;
    engine::GameObject& root = engine::GameObject::Create("RoomVisual", &parent);
    root.localPosition = position;
    root.size = {side, side};
    auto& visual = root.AddComponent<RoomVisual>();
    auto* runtime = engine::Runtime::Instance();
    const std::optional<RoomLayout> layout = runtime ? RoomCatalogue::LoadLayout(runtime->Assets()) : std::nullopt;
    // Without a layout the caller still gets a valid visual, only with no pictures, so Redraw has
    // nothing to change.
    if (!layout) return visual;
    // One scale serves both axes, so the art keeps its proportions and only its width is fitted to
    // the side.
    const float scale = side / layout->ViewWidth;
    const float viewHeight = layout->ViewHeight;
    std::vector<int> order = layout->DrawOrder;
    // A layout without a draw order falls back to the order in which its places are listed.
    if (order.empty())
        for (const RoomPicturePlace& place : layout->Places) order.push_back(place.Index);
    for (int index : order) {
        for (const RoomPicturePlace& place : layout->Places) {
            // Nodes are created in draw order, so the outer loop follows the order and this one
            // finds the place. With an order given, a place whose index is not in it gets no node.
            if (place.Index != index) continue;
            const int picture = PictureOf(place.Name);
            if (picture < 0) continue;
            engine::GameObject& node = engine::GameObject::Create(place.Name, &root);
            // The layout measures from the top-left corner with y down; the picture's centre goes in.
            node.localPosition = {(place.X + place.Width / 2 - layout->ViewWidth / 2) * scale,
                                  (viewHeight / 2 - place.Y - place.Height / 2) * scale, 0};
            // With side 200 and a 400 by 300 view the scale is 0.5. A 50 by 40 picture at X 100, Y
            // 60 becomes 25 by 20, centred at (100 + 25 - 200) * 0.5 = -37.5 and (150 - 60 - 20) *
            // 0.5 = 35.
            node.size = {place.Width * scale, place.Height * scale};
            auto& image = node.AddComponent<engine::Image>();
            image.raycastTarget = false;
            visual.images[static_cast<size_t>(picture)] = &image;
        }
    }
    return visual;
}

const RoomsDB* RoomVisual::Catalogue() const {
    GameManager* game = GameManager::Instance();
    return game ? &game->RoomsDB() : nullptr;
}

void RoomVisual::SetContent(int32_t wallLevel, int32_t floorLevel, int32_t refrigeratorLevel, int32_t furnitureLevel,
                            int32_t tableLevel, int32_t chairLevel) {
    // ItemLevel reads this array by RoomItem value, so the order here must match that enum and not
    // the Picture enum.
    _levels = {wallLevel, floorLevel, refrigeratorLevel, furnitureLevel, tableLevel, chairLevel};
    Redraw();
}

int32_t RoomVisual::ItemLevel(int itemIndex) const {
    return itemIndex >= 0 && itemIndex < static_cast<int>(_levels.size()) ? _levels[static_cast<size_t>(itemIndex)] : 0;
}

void RoomVisual::Redraw() {
    using progression::RoomItem;
    const RoomsDB* db = Catalogue();
    const auto level = [&](RoomItem item) { return ItemLevel(static_cast<int>(item)); };
    // The paths stand in Picture order, because the loop below pairs them with images by position.
    // Six items feed eight pictures: the chairs' level picks both chairs, and the wall's level
    // also picks the ceiling. Without a catalogue every path is empty and all pictures are hidden.
    const std::array<std::string, PICTURE_COUNT> paths = db ? std::array<std::string, PICTURE_COUNT>{
        db->GetFloorSprite(level(RoomItem::Floor)),
        db->GetWallSprite(level(RoomItem::Wall)),
        db->GetFurnitureSprite(level(RoomItem::Furniture)),
        db->GetRefrigeratorSprite(level(RoomItem::Refrigerator)),
        db->GetChair1Sprite(level(RoomItem::Chairs)),
        db->GetTableSprite(level(RoomItem::Table)),
        db->GetChair2Sprite(level(RoomItem::Chairs)),
        db->GetCeilingSprite(level(RoomItem::Wall)),
    } : std::array<std::string, PICTURE_COUNT>{};
    for (size_t i = 0; i < images.size(); ++i) {
        engine::Image* image = images[i].Get();
        if (!image) continue;
        const bool shown = !paths[i].empty();
        image->gameObject().SetActive(shown);
        if (shown) image->sprite = engine::SpriteLibrary::Instance().Get(paths[i]);
    }
}
