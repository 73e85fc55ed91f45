#pragma once

#include <coroutine>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace hexfront {

class Component;

/// What a suspended task waits for besides the next frame.
struct Wake {
    /// The `Time::Elapsed` that must have been reached.
    double time = 0;
    /// Asked once a frame, when given.
    bool (*isReady)(void* context) = nullptr;
    void* context = nullptr;
};

/// A task that a component has run, together with the chain of tasks it is awaiting.
class Strand : public Referent, public Pooled {
public:
    Strand(Task task, Component& owner);

    /// Suspends the running strand at `resumePoint`.
    static void Wait(std::coroutine_handle<> resumePoint, Wake wake);

    /// Runs up to the next wait, unless the present one is not over.
    void Step();

    /// Ends the strand now, or at its next wait when it is in the middle of a step.
    void Stop();

    bool IsStopped() const { return m_isStopped; }
    const Component* Owner() const { return m_owner; }

private:
    friend void detail::ContinueWith(std::coroutine_handle<> next);
    friend void detail::FailRunningStrand();

    void RunToNextWait();

    static inline Strand* s_running = nullptr;

    Task m_task;
    Component* m_owner;
    std::coroutine_handle<> m_next;
    Wake m_wake;
    std::uint64_t m_wakeFrame = 0;
    bool m_isWaiting = false;
    bool m_isStepping = false;
    bool m_isStopped = false;
};

}  // namespace hexfront
