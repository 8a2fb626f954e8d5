/*
 * Moves a keyboard focus among the controls a player could use now and fits a ring round the
 * focused one. Dispatch drops a focus that is no longer usable, offers each key to the focused
 * control, then uses leftover Tab and arrow keys to move. The candidates are worked out afresh
 * from the scene for each move, in reading order for Tab and by distance for arrows. Changes made
 * here go through Focus, which tells the old control that it lost the focus.
 */
#include "engine/KeyFocus.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

constexpr int RING_SORTING_ORDER = 1 << 20;  // above every dialog and toast
constexpr float ROW_TOLERANCE = 0.2f;        // world units: centres this close in height read as one row

Vec2 Centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// The first active control on the object stands for it; others on the same object are not
// consulted.
IKeyFocusable* ControlOf(const GameObject& object) {
    for (auto& c : object.Components())
        if (c->IsActiveAndEnabled())
            if (auto* f = dynamic_cast<IKeyFocusable*>(c.get())) return f;
    return nullptr;
}

void Collect(GameObject& o, std::vector<GameObject*>& out) {
    if (!o.ActiveSelf() || o.IsDestroyed()) return;
    if (ControlOf(o)) out.push_back(&o);
    for (auto& child : o.Children()) Collect(*child, out);
}

Vec2 Direction(Key arrow) {
    switch (arrow) {
        case Key::Left: return {-1, 0};
        case Key::Right: return {1, 0};
        case Key::Up: return {0, 1};
        case Key::Down: return {0, -1};
        default: return {0, 0};
    }
}

}  // namespace

// The upright box round all four corners, so a rotated object can get a larger rectangle than its
// own: a unit square turned 45 degrees measures about 1.41 each way.
Rect WorldRectOf(const GameObject& object) {
    const Rect local = object.LocalRect();
    const Affine2 m = object.LocalToWorld();
    const Vec2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.w, local.y}),
                             m.Apply({local.x + local.w, local.y + local.h}), m.Apply({local.x, local.y + local.h})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& p : corners) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

IKeyFocusable* KeyFocus::FocusedControl() const {
    GameObject* focused = _focused.Get();
    return focused && !focused->IsDestroyed() ? ControlOf(*focused) : nullptr;
}

bool KeyFocus::IsFocusable(GameObject& object) const {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return false;
    IKeyFocusable* control = ControlOf(object);
    if (!control || !control->CanTakeFocus()) return false;
    // Skips the tap test below, which also demands that the click handler sit on the same object
    // as the control.
    if (control->ReachableWithoutTap()) return true;
    // What a tap at the centre would press: a control under a dialog is not it.
    return _runtime.GetInput().TapTargetAt(Centre(control->FocusBounds())) == &object;
}

std::vector<GameObject*> KeyFocus::Focusables() const {
    std::vector<GameObject*> all;
    for (GameObject* root : _runtime.RootsInDrawOrder()) Collect(*root, all);
    std::vector<GameObject*> usable;
    for (GameObject* o : all)
        if (IsFocusable(*o)) usable.push_back(o);
    // Reading order within each group: rows from the top, each row from the left.
    struct Entry {
        GameObject* object;
        int group;
        Vec2 centre;
    };
    std::vector<Entry> entries;
    for (GameObject* o : usable) {
        IKeyFocusable* control = ControlOf(*o);
        entries.push_back({o, control->FocusGroup(), Centre(control->FocusBounds())});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.group != b.group) return a.group < b.group;
        return a.centre.y > b.centre.y;
    });
    // A row is measured from its first entry: heights 5.0, 4.9 and 4.75 give a row of two, as 4.75
    // lies 0.25 below the first. Doing this in the comparison above would break the sort, since
    // closeness does not carry over from pair to pair.
    for (size_t start = 0; start < entries.size();) {
        size_t end = start + 1;
        while (end < entries.size() && entries[end].group == entries[start].group &&
               entries[start].centre.y - entries[end].centre.y < ROW_TOLERANCE)
            ++end;
        std::stable_sort(entries.begin() + static_cast<long>(start), entries.begin() + static_cast<long>(end),
                         [](const Entry& a, const Entry& b) { return a.centre.x < b.centre.x; });
        start = end;
    }
    std::vector<GameObject*> order;
    order.reserve(entries.size());
    for (const Entry& e : entries) order.push_back(e.object);
    return order;
}

void KeyFocus::Focus(GameObject* object) {
    GameObject* before = _focused.Get();
    if (before == object) return;
    // Told before the change, while FocusedControl still finds the old one; a destroyed or
    // disabled control gets no notice.
    if (IKeyFocusable* old = FocusedControl()) old->OnFocusLost();
    _focused = object;
}

void KeyFocus::PointerUsed() {
    Focus(nullptr);
    _ringVisible = false;
}

bool KeyFocus::SetFocus(GameObject* object) {
    if (!object || !IsFocusable(*object)) return false;
    Focus(object);
    _ringVisible = true;
    return true;
}

void KeyFocus::Step(int direction) {
    const std::vector<GameObject*> order = Focusables();
    if (order.empty()) return Focus(nullptr);
    const auto at = std::find(order.begin(), order.end(), _focused.Get());
    // From no focus, or one not in the list, forwards starts at the first and backwards at the
    // last.
    if (at == order.end()) return Focus(direction > 0 ? order.front() : order.back());
    const long n = static_cast<long>(order.size());
    // Adding n keeps the remainder from going negative: from 0 back by 1 among 4 gives 3, the
    // last.
    const long index = ((at - order.begin()) + direction + n) % n;
    Focus(order[static_cast<size_t>(index)]);
}

GameObject* KeyFocus::Nearest(Key arrow, Rect from) const {
    const Vec2 dir = Direction(arrow);
    const Vec2 origin = Centre(from);
    GameObject* best = nullptr;
    float bestScore = 0;
    for (GameObject* o : Focusables()) {
        if (o == _focused.Get()) continue;
        const Vec2 v = Centre(ControlOf(*o)->FocusBounds()) - origin;
        const float along = glm::dot(v, dir);
        if (along <= 0.01f) continue;
        const float across = std::fabs(v.x * dir.y - v.y * dir.x);
        // A control 3 ahead scores 3 and beats one 1 ahead and 1.5 aside, which scores 1 + 3 = 4.
        const float score = along + 2 * across;  // straight ahead before off to the side
        if (!best || score < bestScore) {
            best = o;
            bestScore = score;
        }
    }
    return best;
}

void KeyFocus::Move(Key key) {
    if (key == Key::Tab || key == Key::BackTab) return Step(key == Key::Tab ? 1 : -1);
    IKeyFocusable* control = FocusedControl();
    if (!control) return Step(1);
    // With nothing in that direction the focus stays where it is.
    if (GameObject* next = Nearest(key, control->FocusBounds())) Focus(next);
}

void KeyFocus::Dispatch(std::set<Key>& keysDown) {
    if (GameObject* focused = _focused.Get(); focused && !IsFocusable(*focused)) {
        // A dialog came over the control, or it can no longer be used: a keyboard player goes on in what is in
        // front now. A control that went with its screen leaves the choice to the next key.
        Focus(nullptr);
        if (_ringVisible && !focused->IsDestroyed()) Step(1);
    } else if (!focused) {
        Focus(nullptr);
    }
    // A copy, because used keys are erased from the set during the loop.
    for (Key key : std::vector<Key>(keysDown.begin(), keysDown.end())) {
        // The control has first refusal of every key, so it can keep even arrows and Tab for
        // itself.
        if (IKeyFocusable* control = FocusedControl(); control && control->OnFocusKey(key)) {
            keysDown.erase(key);
            _ringVisible = true;
            continue;
        }
        const bool navigation = key == Key::Tab || key == Key::BackTab || key == Key::Left || key == Key::Right ||
                                key == Key::Up || key == Key::Down;
        if (!navigation) continue;
        // Used up even when no neighbour is found, so code that asks for this key later in the
        // frame does not see it.
        keysDown.erase(key);
        // The first key only shows where the focus is.
        if (!_ringVisible && _focused.Get()) {
            _ringVisible = true;
            continue;
        }
        _ringVisible = true;
        Move(key);
    }
}

GameObject& KeyFocus::Ring() {
    if (GameObject* ring = _ring.Get(); ring && !ring->IsDestroyed()) return *ring;
    GameObject& ring = GameObject::Create("FocusRing");
    ring.sortingOrder = RING_SORTING_ORDER;
    // One unit of size is 0.01 in the world; PlaceRing multiplies by 100 to match.
    ring.localScale = {0.01f, 0.01f, 1};
    auto& image = ring.AddComponent<Image>(_ringSprite);
    image.type = Image::Type::Sliced;
    // The ring draws above the controls and its rectangle spans the focused one, so as a touch
    // target it would catch the taps and make IsFocusable's test fail.
    image.raycastTarget = false;
    _ring = &ring;
    return ring;
}

void KeyFocus::PlaceRing() {
    IKeyFocusable* control = RingVisible() ? FocusedControl() : nullptr;
    if (!control || !_ringSprite) {
        if (GameObject* ring = _ring.Get(); ring && !ring->IsDestroyed()) ring->SetActive(false);
        return;
    }
    GameObject& ring = Ring();
    const Rect r = control->FocusBounds();
    const Vec2 c = Centre(r);
    ring.SetActive(true);
    ring.localPosition = {c.x, c.y, 0};
    // A control 2 wide with an outset of 0.1 gives 220, shown as 2.2.
    ring.size = {(r.w + 2 * _ringOutset) * 100, (r.h + 2 * _ringOutset) * 100};
}

}  // namespace engine
