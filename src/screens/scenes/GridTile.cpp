/*
 * Covers a container with copies of one image, mirrored into four quadrants around its origin.
 * Start lays the first set; with coverWindow, Update compares the visible area with the counts and
 * rebuilds the whole set when more are needed.
 */
#include "screens/scenes/GridTile.h"

#include <algorithm>
#include <cmath>

#include "dialogs/kit/VisibleArea.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

namespace {
// Copies only the name, size, pivot and image settings; children and other components of the
// source are left out.
engine::GameObject& CopyImageObject(const engine::GameObject& source, engine::GameObject& parent) {
    engine::GameObject& copy = engine::GameObject::Create(source.Name(), &parent);
    copy.size = source.size;
    copy.pivot = source.pivot;
    if (const auto* image = source.GetComponent<engine::Image>()) {
        auto& img = copy.AddComponent<engine::Image>(image->sprite, image->color);
        img.type = image->type;
        img.preserveAspect = image->preserveAspect;
        img.raycastTarget = image->raycastTarget;
    }
    return copy;
}
}  // namespace

void GridTile::Start() { MakeCopies(); }

void GridTile::Update() {
    if (!coverWindow || !tile || !parentTransform) return;
    const engine::Vec2 size = tile->RectSize();
    const engine::Vec2 shown = ui::VisibleSize(*parentTransform);
    if (size.x <= 0 || size.y <= 0) return;
    // Half the visible width divided by the tile width, rounded up: 1000 shown with tiles of 300
    // gives 500 / 300, so 2 per side.
    const int right = static_cast<int>(std::ceil(shown.x / 2 / size.x));
    const int top = static_cast<int>(std::ceil(shown.y / 2 / size.y));
    // Counts only grow, so a shrinking window keeps its copies and causes no rebuild.
    if (right <= numRight && top <= numTop) return;
    numRight = numLeft = std::max(numRight, right);
    numTop = numBottom = std::max(numTop, top);
    // Clears every child of the container, so it must hold nothing but the copies.
    for (const auto& copy : parentTransform->Children()) engine::GameObject::Destroy(copy.get());
    _copies = 0;
    MakeCopies();
}

void GridTile::MakeCopies() {
    if (!tile || !parentTransform) return;
    const engine::Vec2 size = tile->RectSize();
    const float w = size.x, h = size.y;
    for (int i = 0; i < numRight; ++i) {
        for (int j = 0; j < numTop; ++j) {
            // The half-tile offset makes copies meet at the axes: a width of 100 gives 50, 150 and
            // so on.
            const float x = w / 2 + w * static_cast<float>(i);
            const float y = h / 2 + h * static_cast<float>(j);
            for (const engine::Vec2 sign :
                 {engine::Vec2{1, 1}, engine::Vec2{-1, 1}, engine::Vec2{1, -1}, engine::Vec2{-1, -1}}) {
                engine::GameObject& copy = CopyImageObject(*tile, *parentTransform);
                copy.localScale = {1, 1, 1};
                copy.localPosition = {sign.x * x, sign.y * y, 0};
                ++_copies;
            }
        }
    }
}
