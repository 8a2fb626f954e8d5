#pragma once
// Draws one room: eight pictures (floor, wall, furniture, refrigerator, two chairs, table, ceiling) chosen
// from the room catalogue by the levels of the six items.
#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class RoomsDB;

class RoomVisual : public engine::Component {
public:
    enum Picture { Floor, Wall, Furniture, Refrigerator, Chair1, Table, Chair2, Ceiling, PICTURE_COUNT };
    std::array<engine::Ref<engine::Image>, PICTURE_COUNT> images;

    // The pictures placed as the room art's layout says, in a square of `side` layout units.
    static RoomVisual& Create(engine::GameObject& parent, float side, engine::Vec3 position = {0, 0, 0});

    void SetContent(int32_t wallLevel, int32_t floorLevel, int32_t refrigeratorLevel, int32_t furnitureLevel,
                    int32_t tableLevel, int32_t chairLevel);
    void Redraw();
    int32_t ItemLevel(int itemIndex) const;

private:
    const RoomsDB* Catalogue() const;
    // Item levels: wall, floor, refrigerator, furniture, table, chairs.
    std::array<int32_t, 6> _levels{};
};
