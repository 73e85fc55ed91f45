#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/task/TaskHandle.h"

namespace hexfront {

class Object;
struct ComponentType;

/// A piece of an object's behaviour. Derive from it, list the fields that templates set in a static
/// `Describe` (see `Fields`), and override the hooks it needs.
class Component : public Referent {
public:
    virtual ~Component() = default;

    Object& GetObject() const { return *m_object; }
    const ComponentType& GetType() const { return *m_type; }

    /// Shows or hides the whole object, as `GetObject().SetActive` does.
    void SetActive(bool isActive) const;

    /// A disabled component gets no frames and is not drawn, but its tasks go on.
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);

    /// Enabled, on an object that is shown.
    bool IsRunning() const { return m_isRunning; }

    /// Runs the task's first step now and the others with the frames, until it ends or this component's
    /// object is hidden or destroyed. On a hidden object it is an error, and nothing runs.
    TaskHandle Run(Task task);
    void StopTasks();

    /// Calls `step`, and logs an exception that escapes it instead of letting it end the game.
    template <class Step>
    void Guard(Step&& step) {
        try {
            step();
        } catch (...) {
            ReportException();
        }
    }

protected:
    /// Each time the object is about to be shown, before any hook below runs in its subtree, parents first.
    /// It may place objects, but not create, show, hide or reparent any.
    virtual void Prepare() {}
    /// When the object is first shown, with every template field bound. Children wake before their parent.
    virtual void Awake() {}
    /// Each time the component begins to run.
    virtual void OnEnable() {}
    /// Once, before the first `Update` and before the object is first drawn.
    virtual void Start() {}
    /// Every `Time::kPhysicsStep` of scaled time.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// Each time the component ceases to run, the last time included.
    virtual void OnDisable() {}
    /// At the end of the frame in which the object was destroyed, if it ever woke.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Stage;
    friend class Strand;
    friend void detail::FailRunningStrand();

    /// Calls the hooks that a change of the object's or the component's state has made due.
    void CatchUp();
    void ReportException() const;

    Object* m_object = nullptr;
    const ComponentType* m_type = nullptr;
    std::size_t m_runningIndex = 0;
    int m_taskCount = 0;
    bool m_isEnabled = true;
    bool m_isAwake = false;
    bool m_isRunning = false;
    bool m_hasStarted = false;
};

}  // namespace hexfront
