/*
 * Maps the object's local rectangle into world space for drawing, and tests points the other way,
 * through the inverse matrix, so a rotated graphic is hit by its real shape.
 */
#include "engine/Graphic.h"

namespace engine {

void Graphic::WorldCorners(Vec2 out[4]) const {
    const Rect r = gameObject().LocalRect();
    const Affine2 m = gameObject().LocalToWorld();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x + r.w, r.y});
    out[2] = m.Apply({r.x + r.w, r.y + r.h});
    out[3] = m.Apply({r.x, r.y + r.h});
}

bool Graphic::HitTest(Vec2 world) const {
    const Vec2 local = gameObject().WorldToLocal().Apply(world);
    return gameObject().LocalRect().Contains(local);
}

float GetAlpha(const GameObject& object) {
    if (auto* group = object.GetComponent<CanvasGroup>()) return group->alpha;
    if (auto* g = object.GetComponent<Graphic>()) return g->color.a;
    return 1;
}

void SetAlpha(GameObject& object, float alpha) {
    // A group takes the alpha alone and the graphics keep their colours; without one, each graphic
    // on this object gets it.
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
        return;
    }
    for (auto& c : object.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) g->color.a = alpha;
}

}  // namespace engine
