/*
 * Drives a chain of coroutines from one wait to the next. While a strand steps, `s_running` points
 * to it, which is how the static `Wait` and the `detail` functions reach it from inside a
 * coroutine.
 */
#include "engine/task/Strand.h"

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace hexfront {

void detail::ContinueWith(std::coroutine_handle<> next) {
    Strand::s_running->m_next = next;
}

void detail::FailRunningStrand() {
    Strand::s_running->m_owner->ReportException();
}

Strand::Strand(Task task, Component& owner)
    : m_task(std::move(task)), m_owner(&owner), m_next(m_task.m_coroutine) {
    ++owner.m_taskCount;
}

void Strand::Wait(std::coroutine_handle<> resumePoint, Wake wake) {
    s_running->m_next = resumePoint;
    s_running->m_wake = wake;
    s_running->m_wakeFrame = Time::FrameCount() + 1;
    s_running->m_isWaiting = true;
}

void Strand::Step() {
    if (m_isStopped || Time::FrameCount() < m_wakeFrame || Time::Elapsed() < m_wake.time) return;

    // A step may start another task, whose first step runs nested in this one, so the outer strand
    // is put back afterwards.
    Strand* const outer = std::exchange(s_running, this);
    m_isStepping = true;
    try {
        if (m_wake.isReady == nullptr || m_wake.isReady(m_wake.context)) RunToNextWait();
    } catch (...) {
        m_owner->ReportException();
        m_next = nullptr;
    }
    m_isStepping = false;
    s_running = outer;

    if (m_isStopped || !m_next) Stop();
}

void Strand::RunToNextWait() {
    m_isWaiting = false;
    while (m_next && !m_isWaiting) std::exchange(m_next, nullptr).resume();
}

void Strand::Stop() {
    m_isStopped = true;
    // A coroutine must not be destroyed while it runs, so a stop during a step only sets the flag,
    // and `Step` calls again at its end.
    if (m_isStepping || m_owner == nullptr) return;
    --std::exchange(m_owner, nullptr)->m_taskCount;
    // The task's destructors run last, as they may start or stop other tasks.
    m_task = {};
}

}  // namespace hexfront
