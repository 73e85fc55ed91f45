#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Object.h"

namespace hexfront {

/// Owns every object, and calls the components' hooks in a stable order.
class Stage : public Service<Stage> {
public:
    /// The scene number of the roots that survive scene changes.
    static constexpr int kKeptScene = -1;

    Stage();

    std::span<const std::unique_ptr<Object>> Roots() const { return m_top.Children(); }
    int ObjectCount() const;

    /// Turns the children of a hidden `holder` into the roots of a scene, and shows them together.
    void Unpack(Object& holder, int scene);
    /// The scene that new roots join.
    void SetCurrentScene(int scene) { m_currentScene = scene; }
    void DestroyScene(int scene);
    void DestroyAllScenes();

    void StartNewComponents();
    void FixedUpdate();
    void Update();
    /// Frees whatever was destroyed. No hook may be on the stack.
    void RemoveDestroyed();
    /// Destroys everything now, the kept objects too.
    void Clear();
    /// Frees a tree that has never been shown, at once: none of its components has woken, so none is told.
    void RemoveUnshown(Object& root);

private:
    friend class Component;
    friend class Object;

    struct TimedRemoval {
        Ref<Object> object;
        double time = 0;
    };

    /// Brings a subtree in line with its active flags.
    void Refresh(Object& object);
    void MarkShown(Object& object);
    void CatchUpFrom(std::size_t first);

    void Enlist(Component& component);
    void Delist(const Component& component);
    void CallRunning(void (Component::*hook)());
    void CloseGaps();
    void Remove(Object& object);

    Object m_top{""};
    int m_currentScene = 0;

    /// In the order in which they began to run. One that ceases leaves a null until the frame ends.
    std::vector<Component*> m_running;
    bool m_hasGaps = false;
    std::vector<Ref<Component>> m_unstarted;
    /// The components whose hooks are due. It is a stack, because hooks show and hide objects in turn.
    std::vector<Component*> m_changed;
    std::vector<Ref<Object>> m_doomed;
    std::vector<TimedRemoval> m_timedRemovals;
};

}  // namespace hexfront
