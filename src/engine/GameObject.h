#pragma once
// Scene objects: a tree of named objects with a 2D transform, a rectangle for UI layout and components.
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Component;
class Runtime;

class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates a root object of the current scene (or a child when parent is given).
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // Deferred: the object and its children go away at the end of the frame.
    static void Destroy(GameObject* object);
    // Keeps a root object alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::weak_ptr<char> LifetimeToken() const { return _lifetime.Token(); }
    bool IsDestroyed() const { return _destroyed; }
    bool IsPersistent() const;

    // Hierarchy.
    GameObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    GameObject* Child(size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
    size_t ChildCount() const { return _children.size(); }
    GameObject* FindChild(const std::string& name) const;  // direct children, then deeper
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Activation.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Transform. Positions are in the parent's space; the world space is the camera's.
    Vec3 localPosition{0, 0, 0};
    float localRotation = 0;  // degrees, counter-clockwise
    Vec3 localScale{1, 1, 1};
    Affine2 LocalMatrix() const;
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Rectangle for UI layout. The pivot (0..1 of the size) sits at localPosition, measured from the anchor
    // point of the parent's rectangle (0..1 of the parent's size, relative to the parent's pivot). With
    // stretch set the size follows the parent's size plus sizeDelta.
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchor{0.5f, 0.5f};
    bool stretch = false;
    Vec2 sizeDelta{0, 0};
    // Drawing order of root objects: higher draws later (on top). Children draw in child order.
    int sortingOrder = 0;
    Vec2 RectSize() const;
    Rect LocalRect() const;  // the rectangle in the object's own space
    Vec2 AnchorOffset() const;

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : _children) {
            if (!includeInactive && !child->_activeSelf) continue;
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : _children)
            if (includeInactive || child->_activeSelf) child->GetComponentsInChildren(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    void RemoveComponent(Component* component);  // deferred like Destroy

private:
    friend class Component;
    friend class Runtime;
    friend class SceneRoot;
    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool becameActive);
    void MarkDestroyed();

    std::string _name;
    Lifetime _lifetime;
    bool _activeSelf = true;
    bool _destroyed = false;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
