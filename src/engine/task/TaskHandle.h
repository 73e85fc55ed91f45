#pragma once

#include "engine/task/Waits.h"

namespace hexfront {

/// Stands for a task that was run. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Ref<Strand> strand) : m_strand(strand) {}

    bool IsRunning() const { return m_strand && !m_strand->IsStopped(); }

    /// Ends the task and whatever it is awaiting. One that is in the middle of a step ends at its next wait,
    /// so a task may stop itself or its waiter.
    void Stop() const {
        if (m_strand) m_strand->Stop();
    }

    /// Waits until the task has ended or was stopped. It goes on without the waiter if that ends first.
    auto operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    Ref<Strand> m_strand;
};

}  // namespace hexfront
