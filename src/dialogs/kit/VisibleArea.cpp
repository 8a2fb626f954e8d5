/*
 * Works out how much of the world the window shows, in an object's own units, and stretches a
 * rectangle to cover it.
 */
#include "dialogs/kit/VisibleArea.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace ui {

engine::Vec2 VisibleSize(const engine::GameObject& frame) {
    engine::Runtime* runtime = engine::Runtime::Instance();
    if (!runtime) return {0, 0};
    const engine::RenderDevice& device = runtime->Device();
    const float perUnit = device.PixelsPerWorldUnit();
    const engine::Vec3 scale = frame.LossyScale();
    if (perUnit <= 0 || scale.x <= 0 || scale.y <= 0) return {0, 0};
    // 720 pixels at 50 per world unit and a scale of 0.01 give 1440 units.
    return {static_cast<float>(device.OutputWidth()) / perUnit / scale.x,
            static_cast<float>(device.OutputHeight()) / perUnit / scale.y};
}

void FillVisibleArea::Fit() {
    const engine::GameObject* parent = gameObject().Parent();
    const engine::Vec2 shown = parent ? VisibleSize(*parent) : engine::Vec2{0, 0};
    // Without a parent or a usable device the shown size is zero, so minSize decides.
    const engine::Vec2 size{std::max(minSize.x, shown.x), std::max(minSize.y, shown.y)};
    if (gameObject().size != size) gameObject().size = size;
}

}  // namespace ui
