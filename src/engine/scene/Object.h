#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Transform.h"

namespace hexfront {

/// A thing in a scene: a name, an active flag, a transform, children and components. The stage owns it, and
/// everyone else holds a `Ref`. Nothing is freed before the end of the frame.
class Object final : public Referent, public Transform {
public:
    /// A new, active object: the last child of `parent`, or a root of the current scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);

    /// The first shown object of that name in any scene, depth first.
    static Ref<Object> Find(std::string_view name);

    /// The first `T` on a shown object in any scene.
    template <class T>
    static Ref<T> FindComponent();

    ~Object();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down, for messages.
    std::string Path() const;

    /// The object's own flag. It is shown while it and all its ancestors are active.
    bool IsActive() const { return m_isActive; }
    bool IsShown() const { return m_isShown; }
    void SetActive(bool isActive);

    /// Removes the object and its subtree at the end of this frame, or of the one in which the scaled seconds
    /// have passed.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Whether it, or an ancestor, goes at the end of this frame.
    bool IsDoomed() const;

    /// Lets the tree that this object belongs to survive scene changes.
    void KeepAcrossScenes();

    /// A copy of the subtree with all described fields, as active as the original, under `parent` or as a
    /// root. Handles that pointed into the subtree point into the copy.
    Ref<Object> Clone(Ref<Object> parent = nullptr) const;

    Ref<Object> Parent() const;
    /// Makes it the last child of `parent`, or a root, keeping its local values.
    void SetParent(Ref<Object> parent);
    /// The same, keeping its position, rotation and scale in the world.
    void SetParentInPlace(Ref<Object> parent);

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Empty when there is no child at that index.
    Ref<Object> Child(int index) const;
    /// The children in drawing order. Not for a loop that adds or moves any.
    std::span<const std::unique_ptr<Object>> Children() const { return m_children; }

    /// The first descendant of that name, hidden ones included: the children in order, then each child's
    /// subtree by the same rule.
    Ref<Object> FindDescendant(std::string_view name) const;

    /// Adds a component, which wakes at once if the object is shown.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(ComponentType::Of<T>()));
    }
    Component& Add(const ComponentType& type);

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    Ref<T> Get() const;
    /// The same on this object or else below it, depth first, hidden objects included.
    template <class T>
    Ref<T> GetInChildren() const;
    /// The same on this object or else the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const;
    /// Every `T` on this object and below it, depth first, hidden objects included.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const;

    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    /// Visits this object and its subtree depth first, until `visit` answers true. Answers whether it did.
    template <class Visit>
    bool Search(const Visit& visit) const {
        if (visit(const_cast<Object&>(*this))) return true;
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            if (m_children[i]->Search(visit)) return true;
        }
        return false;
    }

private:
    friend class Stage;

    explicit Object(std::string name) : m_name(std::move(name)) {}

    /// The invisible parent of all roots.
    static Object& Top();

    Object& Root();
    void Attach(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void MoveUnder(Object& parent);
    Object& CloneTree(Ref<Object> parent, bool isActive, CloneMap& copies) const;
    void CopyFieldsTo(Object& copy, const CloneMap& copies) const;

    std::string m_name;
    Object* m_parent = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<Object>> m_children;
    /// For a root, the number of the scene it goes with.
    int m_scene = 0;
    bool m_isActive = true;
    bool m_isShown = false;
    bool m_isDestroyed = false;
};

template <class T>
Ref<T> Object::FindComponent() {
    Ref<T> found;
    Top().Search([&found](const Object& object) { return object.IsShown() && (found = object.Get<T>()); });
    return found;
}

template <class T>
Ref<T> Object::Get() const {
    for (const auto& component : m_components) {
        if (T* match = dynamic_cast<T*>(component.get())) return {match, component->GetLifetime()};
    }
    return nullptr;
}

template <class T>
Ref<T> Object::GetInChildren() const {
    Ref<T> found;
    Search([&found](const Object& object) { return static_cast<bool>(found = object.Get<T>()); });
    return found;
}

template <class T>
Ref<T> Object::GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || m_parent == nullptr ? own : m_parent->GetInParents<T>();
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren() const {
    std::vector<Ref<T>> all;
    Search([&all](const Object& object) {
        for (const auto& component : object.m_components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                all.emplace_back(match, component->GetLifetime());
        }
        return false;
    });
    return all;
}

}  // namespace hexfront
