/*
 * Paints a room by laying the slot pictures over a dark grey square in the layout's draw order, so
 * later slots cover earlier ones. Each slot takes its level from the item it names, and that level
 * picks the file. Slots without a picture are passed over and leave what lies beneath them
 * visible.
 */
#include "room_scene.h"

#include "svg_files.h"
#include "svg_raster.h"

#include <cmath>

namespace {

// An empty path means there is nothing to draw: at level 0 only the wall and floor have a picture.
std::filesystem::path PicturePath(const std::filesystem::path& folder, const RoomSlot& slot, int level) {
    if (level > 0) return folder / ("item_" + std::to_string(slot.Index) + "_level_" + std::to_string(level) + ".svg");
    if (slot.Name == "wall") return folder / "default_wall.svg";
    if (slot.Name == "floor") return folder / "default_floor.svg";
    return {};
}

}  // namespace

SurfacePtr ComposeRoom(const std::filesystem::path& roomFolder, const RoomLayout& layout,
                       const std::array<int, ROOM_ITEM_COUNT>& levels, int size) {
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    if (!view) return nullptr;
    SDL_FillRect(view.get(), nullptr, SDL_MapRGBA(view->format, 40, 40, 40, 255));
    // One scale, taken from the width, serves both axes, so the pictures are not distorted.
    const double scale = size / layout.ViewWidth;

    for (const int index : layout.DrawOrder) {
        // No range check here: the layout must have passed LoadRoomLayout, which refuses a draw
        // order with other indices.
        const auto& slot = layout.Slots[index];
        // A LevelItem outside the array counts as level 0.
        const int level = slot.LevelItem >= 0 && slot.LevelItem < ROOM_ITEM_COUNT ? levels[slot.LevelItem] : 0;
        const auto path = PicturePath(roomFolder, slot, level);
        if (path.empty() || !std::filesystem::exists(path)) continue;
        const int width = static_cast<int>(std::lround(slot.Width * scale));
        const int height = static_cast<int>(std::lround(slot.Height * scale));
        SurfacePtr picture = RasteriseSvg(ReadTextFile(path), width, height);
        if (!picture) continue;
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
        // Centres the fitted picture in its slot when the two differ in shape.
        SDL_Rect target{static_cast<int>(std::lround(slot.X * scale)) + (width - picture->w) / 2,
                        static_cast<int>(std::lround(slot.Y * scale)) + (height - picture->h) / 2, picture->w,
                        picture->h};
        SDL_BlitSurface(picture.get(), nullptr, view.get(), &target);
    }
    return view;
}
