/*
 * Builds, moves, copies and removes the nodes of one tree, in which a parent owns its children and
 * an unseen top object owns the roots. A move detaches a node, attaches it elsewhere and then has
 * the stage refresh it. Removal marks the node and queues it with the stage. A copy takes two
 * passes over the subtree, objects first and fields second.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Stage.h"

namespace hexfront {

Object& Object::Top() {
    return Stage::Get().m_top;
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    std::unique_ptr<Object> created(new Object(std::move(name)));
    Object& object = *created;
    Object& under = parent ? *parent : Top();
    object.m_scene = Stage::Get().m_currentScene;
    // A new object is active, so it is shown if its parent is. Under the hidden copy that `Clone`
    // starts with, whole subtrees thus stay hidden while they are built.
    object.m_isShown = under.m_isShown;
    under.Attach(std::move(created));
    return &object;
}

Ref<Object> Object::Find(std::string_view name) {
    Ref<Object> found;
    Top().Search([&](Object& object) {
        if (object.m_isShown && object.m_parent != nullptr && object.m_name == name) found = &object;
        return static_cast<bool>(found);
    });
    return found;
}

Object::~Object() = default;

std::string Object::Path() const {
    return Parent() ? m_parent->Path() + "/" + m_name : m_name;
}

void Object::SetActive(bool isActive) {
    if (m_isActive == isActive) return;
    m_isActive = isActive;
    Stage::Get().Refresh(*this);
}

void Object::Destroy() {
    // The flag lets a second call pass without queuing the object twice.
    if (!std::exchange(m_isDestroyed, true)) Stage::Get().m_doomed.emplace_back(this);
}

void Object::DestroyAfter(float seconds) {
    Stage::Get().m_timedRemovals.push_back({this, Time::Elapsed() + seconds});
}

bool Object::IsDoomed() const {
    return m_isDestroyed || (m_parent != nullptr && m_parent->IsDoomed());
}

void Object::KeepAcrossScenes() {
    Root().m_scene = Stage::kKeptScene;
}

Ref<Object> Object::Clone(Ref<Object> parent) const {
    // The copy is built hidden, and apart from `parent`, which may lie inside the original.
    CloneMap copies;
    Object& copy = CloneTree(nullptr, false, copies);
    // A field may point at an object that comes later in the subtree, so all twins must be in
    // `copies` before the first field is copied.
    CopyFieldsTo(copy, copies);
    copy.SetParent(parent);
    copy.SetActive(m_isActive);
    return &copy;
}

Object& Object::CloneTree(Ref<Object> parent, bool isActive, CloneMap& copies) const {
    Object& copy = *Create(m_name, parent);
    copy.SetActive(isActive);
    static_cast<Transform&>(copy) = *this;
    // Set again because the assignment above covers the whole transform, and the copy must hang
    // from its new parent.
    copy.SetParentTransform(parent.Get());
    copies.Add(*this, copy);
    for (const auto& component : m_components) {
        Component& twin = copy.Add(component->GetType());
        twin.SetEnabled(component->IsEnabled());
        copies.Add(*component, twin);
    }
    for (const auto& child : m_children) child->CloneTree(&copy, child->m_isActive, copies);
    return copy;
}

void Object::CopyFieldsTo(Object& copy, const CloneMap& copies) const {
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        m_components[i]->GetType().copy(*m_components[i], *copy.m_components[i], copies);
    }
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->CopyFieldsTo(*copy.m_children[i], copies);
}

Ref<Object> Object::Parent() const {
    // A root's parent is the top object, which has none itself, so a root answers null here.
    return m_parent != nullptr && m_parent->m_parent != nullptr ? m_parent : nullptr;
}

void Object::SetParent(Ref<Object> parent) {
    MoveUnder(parent ? *parent : Top());
    Stage::Get().Refresh(*this);
}

void Object::SetParentInPlace(Ref<Object> parent) {
    const Vec3 position = WorldPosition();
    const Quat rotation = WorldRotation();
    const Vec3 scale = WorldScale();
    MoveUnder(parent ? *parent : Top());
    SetWorldPosition(position);
    SetWorldRotation(rotation);
    const Vec3 inherited = m_parent->WorldScale();
    // A world scale of 6 under an inherited 2 becomes a local 3. An axis on which the parents'
    // scale is 0 cannot be divided and keeps its local value.
    SetLocalScale(glm::mix(scale / inherited, LocalScale(), glm::equal(inherited, Vec3(0))));
    Stage::Get().Refresh(*this);
}

void Object::MoveUnder(Object& parent) {
    for (const Object* above = &parent; above != nullptr; above = above->m_parent) {
        if (above == this) Fatal(Path() + " cannot become its own descendant");
    }
    // Read while still attached: once detached, the object would be its own root and lose the
    // scene of its old tree.
    m_scene = Root().m_scene;
    parent.Attach(Detach());
}

Ref<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_children[static_cast<std::size_t>(index)].get() : nullptr;
}

Ref<Object> Object::FindDescendant(std::string_view name) const {
    for (const auto& child : m_children) {
        // With the children "Row" and "Icon", where "Row" has an "Icon" too, the direct child wins
        // although "Row" comes first.
        if (child->m_name == name) return child.get();
    }
    for (const auto& child : m_children) {
        if (const Ref<Object> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

Component& Object::Add(const ComponentType& type) {
    Component& component = *m_components.emplace_back(type.create());
    // Owner and type are set before `CatchUp`, which may wake the component.
    component.m_object = this;
    component.m_type = &type;
    component.CatchUp();
    return component;
}

Object& Object::Root() {
    return Parent() ? m_parent->Root() : *this;
}

void Object::Attach(std::unique_ptr<Object> child) {
    child->m_parent = this;
    // Roots get no parent transform, since the top object takes no part in the layout.
    child->SetParentTransform(m_parent != nullptr ? this : nullptr);
    m_children.push_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = m_parent->m_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Ownership is taken over before the slot is erased, or erasing it would free this object.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    SetParentTransform(nullptr);
    return self;
}

}  // namespace hexfront
