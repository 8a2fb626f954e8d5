/*
 * Implements the scene tree: each object owns its children and components, while roots are owned
 * by the runtime. Activity is the conjunction of the _activeSelf flags up to the root, and a
 * change in it travels down the tree, waking or disabling components on the way. Positions are
 * computed on demand by multiplying local matrices up the parent chain, so there is no cached
 * transform to invalidate. Destruction marks the object or component immediately and leaves the
 * rest to the runtime's queue.
 */
#include "engine/GameObject.h"

#include <cmath>

#include "engine/Component.h"
#include "engine/Runtime.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
    _lifetime.End();
    // Children first, then own components, so components may still look at their children while they go.
    _children.clear();
    // All lifetimes end before the first component is freed, since one component's destructor may
    // reach for a sibling.
    for (auto& c : _components) c->_lifetime.End();
    _components.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *object;
    if (parent) {
        ref._parent = parent;
        parent->_children.push_back(std::move(object));
    } else {
        // A root needs a running runtime to own it; a child goes straight into its parent's list.
        Runtime::Instance()->AdoptRoot(std::move(object));
    }
    return ref;
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->_destroyed) return;
    // The whole subtree reports itself destroyed as soon as this call returns, and a second
    // Destroy on any part of it does nothing.
    object->MarkDestroyed();
    if (auto* rt = Runtime::Instance()) rt->QueueDestroy(object);
}

void GameObject::MarkDestroyed() {
    _destroyed = true;
    for (auto& child : _children) child->MarkDestroyed();
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->_parent) root = root->_parent;
    if (auto* rt = Runtime::Instance()) rt->MarkPersistent(root);
}

bool GameObject::IsPersistent() const {
    const GameObject* root = this;
    while (root->_parent) root = root->_parent;
    auto* rt = Runtime::Instance();
    return rt && rt->IsPersistent(root);
}

// Direct children win over deeper ones; after that each child's subtree is searched in sibling
// order. The object itself is not considered, and null means no match.
GameObject* GameObject::FindChild(const std::string& name) const {
    for (auto& c : _children)
        if (c->_name == name) return c.get();
    for (auto& c : _children)
        if (auto* found = c->FindChild(name)) return found;
    return nullptr;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == _parent) return;
    for (GameObject* p = parent; p; p = p->_parent)
        if (p == this) return;  // would make a loop
    // Taken before the move, because all three depend on the old parent chain.
    const Vec3 world = WorldPosition();
    const Vec3 lossy = LossyScale();
    const bool wasActive = ActiveInHierarchy();

    // Holds ownership between the two lists; without it, erasing the old entry would delete this
    // object.
    std::unique_ptr<GameObject> self;
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = Runtime::Instance()->ReleaseRoot(this);
    }
    _parent = parent;
    if (parent) {
        parent->_children.push_back(std::move(self));
    } else {
        Runtime::Instance()->AdoptRoot(std::move(self));
    }
    if (keepWorldPosition) {
        SetWorldPosition(world);
        const Vec3 parentScale = _parent ? _parent->LossyScale() : Vec3{1, 1, 1};
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5. A parent
        // scale of 0 cannot be divided out, so the old world scale is taken over instead.
        localScale = {parentScale.x != 0 ? lossy.x / parentScale.x : lossy.x,
                      parentScale.y != 0 ? lossy.y / parentScale.y : lossy.y, lossy.z};
    }
    const bool isActive = ActiveInHierarchy();
    // Hooks run only if the move changed the effective activity, for example from an active parent
    // to an inactive one.
    if (wasActive != isActive) PropagateActivation(isActive);
}

int GameObject::SiblingIndex() const {
    if (!_parent) return Runtime::Instance() ? Runtime::Instance()->RootIndex(this) : 0;
    auto& s = _parent->_children;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!_parent) {
        if (auto* rt = Runtime::Instance()) rt->SetRootIndex(this, index);
        return;
    }
    auto& s = _parent->_children;
    const int current = SiblingIndex();
    auto self = std::move(s[current]);
    s.erase(s.begin() + current);
    // The index counts positions after the removal: moving A to 2 in A, B, C, D gives B, C, A, D.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, std::move(self));
}

// The huge index relies on clamping to land at the end.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    const bool parentActive = !_parent || _parent->ActiveInHierarchy();
    _activeSelf = active;
    // Under an inactive ancestor only the flag changes; the hooks follow when that ancestor
    // becomes active.
    if (parentActive) PropagateActivation(active);
}

void GameObject::PropagateActivation(bool becameActive) {
    if (becameActive) {
        // A child switched off by itself stays asleep, and so does everything under it.
        if (!_activeSelf) return;
        // Loops by index, as a hook may add components or children, and a growing vector would
        // invalidate iterators.
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* c = _components[i].get();
            if (c->_destroyed) continue;
            if (Runtime::Instance() && Runtime::Instance()->InBuildBatch()) {
                Runtime::Instance()->QueueWake(c);
                continue;
            }
            c->DoAwake();
            // Activity is tested again because Awake may have switched the object off.
            if (c->_enabled && ActiveInHierarchy()) c->DoEnable();
        }
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->PropagateActivation(true);
    } else {
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* c = _components[i].get();
            c->DoDisable();
            // Deactivation ends routines for good; activating the object again does not resume
            // them. Disabling just the component leaves them in place.
            c->StopAllRoutines();
        }
        // Children with their own flag off were already inactive, so they have nothing to disable.
        for (size_t i = 0; i < _children.size(); ++i)
            if (_children[i]->_activeSelf) _children[i]->PropagateActivation(false);
    }
}

Affine2 GameObject::LocalMatrix() const {
    const Vec2 anchorOffset = AnchorOffset();
    return Affine2::Make({localPosition.x + anchorOffset.x, localPosition.y + anchorOffset.y}, localRotation,
                         {localScale.x, localScale.y});
}

Affine2 GameObject::LocalToWorld() const {
    Affine2 m = LocalMatrix();
    // Each parent matrix is multiplied on the left, so a point passes through the object's own
    // matrix first and the root's last.
    for (const GameObject* p = _parent; p; p = p->_parent) m = p->LocalMatrix() * m;
    return m;
}

Vec3 GameObject::WorldPosition() const {
    const Vec2 p = LocalToWorld().Apply({0, 0});
    float z = localPosition.z;
    // Depth is a plain sum of local z values; scale and rotation do not affect it.
    for (const GameObject* o = _parent; o; o = o->_parent) z += o->localPosition.z;
    return {p.x, p.y, z};
}

void GameObject::SetWorldPosition(Vec3 world) {
    float parentZ = 0;
    Affine2 parentInverse;
    if (_parent) {
        parentInverse = _parent->LocalToWorld().Inverse();
        for (const GameObject* o = _parent; o; o = o->_parent) parentZ += o->localPosition.z;
    }
    const Vec2 inParent = parentInverse.Apply({world.x, world.y});
    const Vec2 anchorOffset = AnchorOffset();
    // Undoes LocalMatrix, which adds the anchor offset: a target at x = 50 in the parent with an
    // offset of 30 needs a localPosition.x of 20.
    localPosition = {inParent.x - anchorOffset.x, inParent.y - anchorOffset.y, world.z - parentZ};
}

Vec3 GameObject::LossyScale() const {
    Vec3 s = localScale;
    for (const GameObject* p = _parent; p; p = p->_parent) s *= p->localScale;
    return s;
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    const Vec2 p = LocalToWorld().Apply({local.x, local.y});
    return {p.x, p.y, WorldPosition().z + local.z};
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const Vec2 p = WorldToLocal().Apply({world.x, world.y});
    return {p.x, p.y, world.z - WorldPosition().z};
}

Vec2 GameObject::RectSize() const {
    // A stretched object follows its parent: a parent width of 800 and a sizeDelta.x of -40 give
    // 760. A stretched root falls back to its own size.
    if (stretch && _parent) return _parent->RectSize() + sizeDelta;
    return size;
}

Rect GameObject::LocalRect() const {
    const Vec2 s = RectSize();
    // The pivot is the local origin: a size of 200 by 100 with pivot (0.5, 1) spans x from -100 to
    // 100 and y from -100 to 0.
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 GameObject::AnchorOffset() const {
    if (!_parent) return {0, 0};
    const Vec2 ps = _parent->RectSize();
    if (stretch) {
        // A stretched rectangle covers the parent's rectangle; its pivot lands on the matching parent point.
        return {(pivot.x - _parent->pivot.x) * ps.x, (pivot.y - _parent->pivot.y) * ps.y};
    }
    // Distance from the parent's pivot to the anchor point: with a parent 800 wide, pivot 0.5 and
    // anchor 1, x is 400.
    return {(anchor.x - _parent->pivot.x) * ps.x, (anchor.y - _parent->pivot.y) * ps.y};
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set before any hook runs, since Awake and OnEnable may call gameObject().
    c->_gameObject = this;
    _components.push_back(std::move(component));
    // On an inactive object the component stays asleep until PropagateActivation reaches it.
    if (!ActiveInHierarchy()) return;
    if (auto* rt = Runtime::Instance(); rt && rt->InBuildBatch()) {
        rt->QueueWake(c);
        return;
    }
    c->DoAwake();
    // Awake may have disabled or removed the component or deactivated the object, so all three are
    // tested afresh.
    if (c->_enabled && ActiveInHierarchy() && !c->_destroyed) c->DoEnable();
}

void GameObject::RemoveComponent(Component* component) {
    if (!component || component->_destroyed) return;
    // From here on DoAwake and DoEnable refuse the component, even if a wake was already queued
    // for it.
    component->_destroyed = true;
    if (auto* rt = Runtime::Instance()) rt->QueueDestroy(component);
}

}  // namespace engine
