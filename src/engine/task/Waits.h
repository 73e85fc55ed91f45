#pragma once

#include <concepts>
#include <coroutine>
#include <utility>

#include "engine/core/Time.h"
#include "engine/task/Strand.h"

namespace hexfront {

/// `co_await NextFrame()`.
struct [[nodiscard]] NextFrame : std::suspend_always {
    void await_suspend(std::coroutine_handle<> task) const { Strand::Wait(task, {}); }
};

/// `co_await Seconds(0.8F)` waits that much scaled time, and a frame at least.
class [[nodiscard]] Seconds : public std::suspend_always {
public:
    explicit Seconds(float seconds) : m_seconds(seconds) {}

    void await_suspend(std::coroutine_handle<> task) const {
        // Thirty frames of a thirtieth make a second, however their sum is rounded.
        constexpr double kRounding = 1e-5;
        Strand::Wait(task, {.time = Time::Elapsed() + m_seconds - kRounding});
    }

private:
    float m_seconds;
};

/// `co_await Until([this] { return m_isReady; })` asks at once and then every frame. It costs no frame when
/// the condition already holds.
template <std::predicate Condition>
class [[nodiscard]] Until {
public:
    explicit Until(Condition condition) : m_condition(std::move(condition)) {}

    bool await_ready() { return static_cast<bool>(m_condition()); }
    void await_suspend(std::coroutine_handle<> task) {
        const auto isReady = [](void* self) { return static_cast<Until*>(self)->await_ready(); };
        Strand::Wait(task, {.isReady = isReady, .context = this});
    }
    void await_resume() const {}

private:
    Condition m_condition;
};

}  // namespace hexfront
