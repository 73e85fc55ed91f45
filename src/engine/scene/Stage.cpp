/*
 * Keeps the tree of objects below one top object and runs the components' hooks. A change of
 * visibility first marks the whole subtree, gathering its components in `m_changed`, and only then
 * lets them catch up. Running components hold slots in `m_running`, which the update passes walk
 * by index. A slot is emptied at once but closed up only in `RemoveDestroyed`, which also frees
 * the doomed objects.
 */
#include "engine/scene/Stage.h"

namespace hexfront {

Stage::Stage() {
    // The top has no parent, so `MarkShown` would count it as hidden, and without this no root
    // could be shown.
    m_top.m_isShown = true;
}

int Stage::ObjectCount() const {
    int count = 0;
    m_top.Search([&count](const Object& object) {
        count += object.m_parent != nullptr ? 1 : 0;
        return false;
    });
    return count;
}

void Stage::Unpack(Object& holder, int scene) {
    holder.m_scene = scene;
    // All roots are marked before the first hook runs, so the hooks of one find the others in
    // their new state.
    const std::size_t first = m_changed.size();
    while (const Ref<Object> root = holder.Child(0)) {
        root->MoveUnder(m_top);
        MarkShown(*root);
    }
    holder.Destroy();
    CatchUpFrom(first);
}

void Stage::DestroyScene(int scene) {
    for (const auto& root : Roots()) {
        if (root->m_scene == scene) root->Destroy();
    }
}

void Stage::DestroyAllScenes() {
    for (const auto& root : Roots()) {
        if (root->m_scene != kKeptScene) root->Destroy();
    }
}

// The whole subtree is marked before any hook runs, so every hook sees it in its new state.
void Stage::Refresh(Object& object) {
    const std::size_t first = m_changed.size();
    MarkShown(object);
    CatchUpFrom(first);
}

void Stage::MarkShown(Object& object) {
    const bool isShown = object.m_isActive && object.m_parent != nullptr && object.m_parent->m_isShown;
    if (isShown == object.m_isShown) return;
    object.m_isShown = isShown;
    if (isShown) {
        for (const auto& component : object.m_components) component->Prepare();
    }
    for (const auto& child : object.m_children) MarkShown(*child);
    // The children were visited above, so their components catch up before this object's, whereas
    // `Prepare` runs from the parent down.
    for (const auto& component : object.m_components) m_changed.push_back(component.get());
}

// A hook may refresh other objects, which stacks entries on top and trims them again. With three
// entries here, a nested call starts at 3 and cuts back to 3, so the outer walk goes on
// undisturbed.
void Stage::CatchUpFrom(std::size_t first) {
    for (std::size_t i = first; i < m_changed.size(); ++i) m_changed[i]->CatchUp();
    m_changed.resize(first);
}

void Stage::Enlist(Component& component) {
    component.m_runningIndex = m_running.size();
    m_running.push_back(&component);
    if (!component.m_hasStarted) m_unstarted.emplace_back(&component);
}

void Stage::Delist(const Component& component) {
    // Erasing the slot would shift the others during a walk in `CallRunning` and falsify their
    // stored indices.
    m_running[component.m_runningIndex] = nullptr;
    m_hasGaps = true;
}

void Stage::StartNewComponents() {
    for (std::size_t i = 0; i < m_unstarted.size(); ++i) {
        Component* component = m_unstarted[i].Get();
        if (component == nullptr || !component->m_isRunning || component->m_hasStarted) continue;
        // A second copy of a kept manager destroys itself as it wakes, and must not get to work.
        if (component->GetObject().IsDoomed()) continue;
        component->m_hasStarted = true;
        component->Guard([component] { component->Start(); });
    }
    m_unstarted.clear();
}

void Stage::FixedUpdate() {
    CallRunning(&Component::FixedUpdate);
}

void Stage::Update() {
    CallRunning(&Component::Update);
}

void Stage::CallRunning(void (Component::*hook)()) {
    // The count is taken beforehand, so a component enlisted by a hook waits for the next pass.
    for (std::size_t i = 0, count = m_running.size(); i < count; ++i) {
        Component* component = m_running[i];
        if (component != nullptr && component->m_hasStarted) component->Guard([=] { (component->*hook)(); });
    }
}

void Stage::RemoveDestroyed() {
    std::erase_if(m_timedRemovals, [](const TimedRemoval& removal) {
        if (removal.object && removal.time > Time::Elapsed()) return false;
        if (removal.object) removal.object->Destroy();
        return true;
    });
    // The list grows when an `OnDestroy` destroys further objects.
    for (std::size_t i = 0; i < m_doomed.size(); ++i) {
        if (Object* object = m_doomed[i].Get()) Remove(*object);
    }
    m_doomed.clear();
    CloseGaps();
}

void Stage::Remove(Object& object) {
    object.SetActive(false);
    object.Search([](const Object& each) {
        for (std::size_t i = 0; i < each.m_components.size(); ++i) {
            Component& component = *each.m_components[i];
            if (component.m_isAwake) component.Guard([&component] { component.OnDestroy(); });
        }
        return false;
    });

    // Cut off from the stage, it is hidden for good, even if one of those hooks showed it again.
    const std::unique_ptr<Object> removed = object.Detach();
    Refresh(object);
    // Everything expires before `removed` frees the tree on return.
    object.Search([](Object& each) {
        for (const auto& component : each.m_components) component->Expire();
        each.Expire();
        return false;
    });
}

void Stage::RemoveUnshown(Object& root) {
    if (root.IsShown()) Fatal("only a tree that has never been shown can be removed at once");
    Remove(root);
}

void Stage::CloseGaps() {
    if (!std::exchange(m_hasGaps, false)) return;
    std::erase(m_running, nullptr);
    // With a, null, b the last moves from 2 to 1; by its old index `Delist` would miss its slot.
    for (std::size_t i = 0; i < m_running.size(); ++i) m_running[i]->m_runningIndex = i;
}

void Stage::Clear() {
    // An `OnDestroy` may make new roots, hence the repetition.
    while (!Roots().empty()) {
        for (const auto& root : Roots()) root->Destroy();
        RemoveDestroyed();
    }
}

}  // namespace hexfront
